#pragma once

#include "platform/engine/Component.h"

// Spins its object a full turn about the forward axis every rotTime seconds for as long as it is enabled,
// clockwise on screen unless told otherwise, after its own random delay.
class UIRotator : public platform::Component {
public:
    static constexpr bool COPYABLE = true;

    UIRotator() : platform::Component(false) {}
    UIRotator(const UIRotator& other) = default;

    float randomDelay = 0.0f;
    float rotTime = 5.0f;
    bool clockWise = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
