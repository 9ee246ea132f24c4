/*
 * Runs six endless coroutines side by side, all started once in Start and sharing nothing but the
 * platform clock. One switches the target frame rate, and the others time a kind of wait under
 * those changing rates and log the result.
 */
#include "devtools/FrameTest.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstruction.h"

void FrameTest::Start() {
    // Asks the platform to keep running without focus, so that the measurements go on while
    // another window is in front.
    platform::Application::runInBackground(true);
    (void)StartCoroutine(AlternateFrameRate());
    (void)StartCoroutine(ScaledSeconds());
    (void)StartCoroutine(FixedSteps());
    (void)StartCoroutine(Frames());
    (void)StartCoroutine(EndOfFrames());
    (void)StartCoroutine(RealSeconds());
}

platform::Routine FrameTest::AlternateFrameRate() {
    int rate = 60;
    while (true) {
        platform::Time::targetFrameRate(rate);
        LogEx::L(Log::Cheat, " TargetFrame :  {0}", platform::Time::targetFrameRate());
        // Waits in real time, so the time scale does not stretch the five seconds between
        // switches.
        co_yield platform::WaitForSecondsRealtime(5.0f);
        rate = rate == 60 ? 10 : 60;
    }
}

platform::Routine FrameTest::ScaledSeconds() {
    while (true) {
        const float start = platform::Time::time();
        co_yield platform::WaitForSeconds(1.0f);
        LogEx::L(Log::Cheat, "{0} WaitForSeconds", platform::Time::time() - start);
    }
}

platform::Routine FrameTest::FixedSteps() {
    while (true) {
        float sum = 0.0f;
        // Adds up whole fixed steps until they reach a second, so the logged sum is at least 1 and
        // can exceed it by part of a step.
        while (sum < 1.0f) {
            co_yield platform::WaitForFixedUpdate();
            sum += platform::Time::fixedDeltaTime();
        }
        LogEx::L(Log::Cheat, "{0} WaitForFixedUpdate", sum);
    }
}

platform::Routine FrameTest::Frames() {
    while (true) {
        float sum = 0.0f;
        while (sum < 1.0f) {
            // Yielding nullptr resumes on the next frame; at 10 frames a second about ten passes
            // make up the second.
            co_yield nullptr;
            sum += platform::Time::deltaTime();
        }
        LogEx::L(Log::Cheat, "{0} Frame", sum);
    }
}

platform::Routine FrameTest::EndOfFrames() {
    while (true) {
        float sum = 0.0f;
        while (sum < 1.0f) {
            // Sums the same deltaTime as Frames, but resumes at the end of the frame.
            co_yield platform::WaitForEndOfFrame();
            sum += platform::Time::deltaTime();
        }
        LogEx::L(Log::Cheat, "{0} WaitForEndOfFrame", sum);
    }
}

platform::Routine FrameTest::RealSeconds() {
    while (true) {
        const float start = platform::Time::realtimeSinceStartup();
        co_yield platform::WaitForSecondsRealtime(1.0f);
        LogEx::L(Log::Cheat, "{0} WaitForSecondsRealtime", platform::Time::realtimeSinceStartup() - start);
    }
}
