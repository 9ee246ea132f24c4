#pragma once

#include <chrono>

#include "platform/engine/FrameClock.h"

namespace platform {

// The desktop's frame clock: the monotonic system clock.
class SteadyClock final : public FrameClock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
