/*
 * Holds the frame-time values in one static State, which these accessors read and the engine can
 * reach as a friend. Clock values are kept as doubles and narrowed to float only on the way out;
 * the AsDouble forms skip the narrowing.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Debug.h"

namespace platform {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() { return static_cast<float>(state().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDelta); }
float Time::time() { return static_cast<float>(state().time); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::timeAsDouble() { return state().time; }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
double Time::realtimeSinceStartupAsDouble() { return state().realtime; }
int64_t Time::frameCount() { return state().frameCount; }

float Time::timeScale() { return state().timeScale; }
// Zero, negative and NaN values all fail the test and become 0.
void Time::timeScale(float value) { state().timeScale = value > 0.0f ? value : 0.0f; }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::maximumDeltaTime(float value) {
    // Anything not above zero is ignored without a log line.
    if (value > 0.0f) state().maximumDeltaTime = value;
}
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::fixedDeltaTime(float value) {
    if (value <= 0.0f) {
        Debug::LogError("Time.fixedDeltaTime must be positive; kept the previous step");
        return;
    }
    state().fixedDeltaTime = value;
}
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
int Time::targetFrameRate() { return state().targetFrameRate; }
// 0 and -5 are both stored as -1, so readers meet a single "no target" value.
void Time::targetFrameRate(int value) { state().targetFrameRate = value <= 0 ? -1 : value; }

}  // namespace platform
