#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class RawImage;
}

// Scrolls the texture of a UI raw image: its UV rectangle moves by -speed per second of game time.
class RawImageParallax : public platform::Component {
public:
    // Set on the template.
    void rawImage(platform::WeakRef<platform::RawImage> value) { rawImage_ = std::move(value); }
    void speed(platform::Vector2 value) { speed_ = value; }

protected:
    void Update() override;

private:
    float _X = 0.0f;
    float _Y = 0.0f;
    platform::WeakRef<platform::RawImage> rawImage_;
    platform::Vector2 speed_ = {0.1f, 0.0f};
};
