#pragma once

namespace platform {

// The source of frame time: seconds since an arbitrary start, never going back.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double Now() const = 0;
};

}  // namespace platform
