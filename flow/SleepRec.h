#pragma once

#include <cstdint>
#include <optional>

#include "platform/time/TimeSpan.h"

// One stay in the background: when it began and, once back, when it ended (game-clock milliseconds).
class SleepRec {
public:
    static constexpr int IGNORABLE_DURATION_SEC = 5;

    SleepRec(int64_t t, bool ignorePause) : tsSleptIn(t), ignoreSleep(ignorePause) {}

    int64_t tsSleptIn;
    std::optional<int64_t> tsSleptOut;
    bool ignoreSleep;

    void SetSleptOut(int64_t t, bool ignorePause) {
        tsSleptOut = t;
        ignoreSleep = ignorePause;
    }
    // Meaningful once back; 0 before.
    int64_t GetDuration() const { return tsSleptOut ? *tsSleptOut - tsSleptIn : 0; }
    int64_t GetDurationSec() const { return GetDuration() / 1000; }
    platform::TimeSpan GetSpan() const { return platform::TimeSpan::FromMilliseconds(GetDuration()); }
    // Short pauses (whole seconds at most minSec) are not worth reacting to.
    bool Ignorable(int minSec) const {
        return ignoreSleep || static_cast<float>(GetDurationSec()) <= static_cast<float>(minSec);
    }
};
