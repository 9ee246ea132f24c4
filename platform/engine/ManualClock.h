#pragma once

#include "platform/engine/FrameClock.h"

namespace platform {

// A frame clock that moves only when told: tests step the engine frame by frame with it.
class ManualClock final : public FrameClock {
public:
    double Now() const override { return now_; }
    // Negative steps are ignored: frame time never goes back.
    void Advance(double seconds) {
        if (seconds > 0.0) now_ += seconds;
    }

private:
    double now_ = 0.0;
};

}  // namespace platform
