#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

// Breathes its object's scale up by scaleEndValue and back for as long as it is enabled, each object starting
// after its own random delay so that a row of them does not beat together.
class ImageScaler : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    ImageScaler() : platform::Component(false) {}
    ImageScaler(const ImageScaler& other) = default;

    float randomStartDelay = 0.0f;
    float scaleEndValue = 1.1f;
    float duration = 2.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Vector3 restScale_ = platform::Vector3::one();
};
