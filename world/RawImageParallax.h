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
    void SetRawImage(platform::WeakRef<platform::RawImage> value) { rawImage = std::move(value); }
    void SetSpeed(platform::Vector2 value) { speed = value; }

protected:
    void Update() override;

private:
    float _X = 0.0f;
    float _Y = 0.0f;
    platform::WeakRef<platform::RawImage> rawImage;
    platform::Vector2 speed = {0.1f, 0.0f};
};
