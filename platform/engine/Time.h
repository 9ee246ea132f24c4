#pragma once

#include <cstdint>

namespace platform {

// Frame time, as the game reads it. The engine writes it once per frame, before the input stage.
//   deltaTime            real frame time (capped at maximumDeltaTime) times timeScale
//   unscaledDeltaTime    the same frame time without the scale
//   time                 sum of deltaTime since start: scaled game time, frozen while timeScale is 0
//   unscaledTime         sum of unscaledDeltaTime
//   realtimeSinceStartup uncapped clock time since the engine started
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int64_t frameCount();

    static float timeScale();
    static void timeScale(float value);  // negative values are taken as 0
    static float maximumDeltaTime();
    static void maximumDeltaTime(float value);
    static float fixedDeltaTime();
    static void fixedDeltaTime(float value);  // values at or below zero are refused
    static float fixedTime();
    // The frame rate the desktop loop aims for; -1 means as fast as the display allows (60 on the desktop).
    static int targetFrameRate();
    static void targetFrameRate(int value);

private:
    friend class Engine;
    struct State {
        double delta = 0.0;
        double unscaledDelta = 0.0;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        double fixedTime = 0.0;
        double fixedAccumulator = 0.0;
        int64_t frameCount = 0;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        float fixedDeltaTime = 0.02f;
        int targetFrameRate = -1;
    };
    static State& state();
};

}  // namespace platform
