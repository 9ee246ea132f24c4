#pragma once

#include "platform/engine/Component.h"

namespace platform {

// A highlight that sweeps across the image of its object, left to right, in `duration` seconds of game time (then
// again after `interval` seconds when it loops). Play starts a sweep from the left edge, Stop ends it where it
// stands, Reset puts it back on the left edge without playing. The backend draws the band at `location` (0..1 of
// the image's width) while it plays.
class ShineEffect : public Component {
public:
    static constexpr bool COPYABLE = true;
    ShineEffect() : Component(false) {}

    float duration = 1.0f;
    float interval = 0.0f;
    bool loop = false;
    float width = 0.25f;  // of the image's width

    void Play();
    void Stop();
    void Reset();
    bool isPlaying() const { return playing_; }
    float location() const { return location_; }
    // Playing and not in the pause between two sweeps: the band is drawn.
    bool sweeping() const { return playing_ && waiting_ <= 0.0f; }

protected:
    void Awake() override;

private:
    friend class ShineSystem;
    void Advance(float deltaTime);

    bool playing_ = false;
    float location_ = 0.0f;
    float waiting_ = 0.0f;  // seconds left of the pause between two sweeps
};

}  // namespace platform
