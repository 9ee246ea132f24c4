/*
 * Checks a handle that runs one routine at a time on a host component and calls an end callback
 * only when the routine finishes by itself. The tests start routines, step an engine by fixed
 * frames and compare the recorded steps and callback counts. They cover stopping, replacing,
 * resuming after the host was deactivated, and destroying the handle while its routine runs.
 * One-off timed actions go through the same handle but are not tracked by it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Routine/SafeCoroutine.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace {

// Routines need a component to run on, and this one adds nothing of its own.
struct Host : platform::Component {};

// Every routine here steps at 0.25 s frames: a 1 s wait is over on the fourth frame after it began.
constexpr double FRAME = 0.25;

class SafeCoroutineTest : public ::testing::Test {
protected:
    // The engine comes first because the host object is created in it.
    void SetUp() override {
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        host = platform::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
    }

    // Adding 0.5 rounds to the nearest frame count, since the cast alone would cut a quotient just
    // under a whole number. For 0.75 seconds this is 3 + 0.5, cut to 3 frames.
    void Seconds(double seconds) { engine->StepFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }

    // Logs "<name> begins", waits a second, logs "<name> ends".
    platform::Routine Timed(std::string name) {
        // The name is taken by value on purpose: the routine's frame keeps its own copy across the
        // wait, where a reference to a caller's temporary would dangle.
        steps.push_back(name + " begins");
        co_yield Tessary::YieldCache::WaitForSeconds(1.0f);
        steps.push_back(name + " ends");
    }

    std::unique_ptr<platform::Engine> engine;
    Host* host = nullptr;
    std::vector<std::string> steps;
    int ends = 0;
};

TEST_F(SafeCoroutineTest, ANaturalEndCallsTheEndCallbackOnce) {
    Tessary::SafeCoroutine handle(host);
    EXPECT_FALSE(handle.isRunning());
    const platform::Coroutine run = handle.Start(Timed("a"), [this] { ++ends; });
    EXPECT_TRUE(run.IsRunning());
    EXPECT_TRUE(handle.isRunning());
    // Start runs the routine up to its first wait at once, without needing a frame.
    EXPECT_EQ(steps, std::vector<std::string>{"a begins"});

    Seconds(0.75);
    EXPECT_EQ(ends, 0);
    Seconds(0.25);
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "a ends"}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handle.isRunning());
    // Running on shows that the callback is not called again in later frames.
    Seconds(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(SafeCoroutineTest, StartingAnotherStopsTheFirstWithoutItsEndCallback) {
    int firstEnds = 0;
    Tessary::SafeCoroutine handle(host, Timed("a"), [&firstEnds] { ++firstEnds; });
    Seconds(0.5);
    // Half of the first wait has passed. Replacing the routine counts as a stop, so neither "a
    // ends" nor its callback may follow.
    handle.Start(Timed("b"), [this] { ++ends; });
    Seconds(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "b begins", "b ends"}));
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(SafeCoroutineTest, StopNeverCallsTheEndCallbackAndResumeAfterStopDoesNothing) {
    Tessary::SafeCoroutine handle(host, Timed("a"), [this] { ++ends; });
    handle.Stop();
    EXPECT_FALSE(handle.isRunning());
    // Stop makes the handle forget its routine, so Resume has nothing to continue. This differs
    // from a routine ended by deactivating the host.
    handle.Resume();
    Seconds(2);
    EXPECT_EQ(steps, std::vector<std::string>{"a begins"});
    EXPECT_EQ(ends, 0);
    // The handle's state alone would not show a routine still alive in the engine, so the
    // scheduler is asked too.
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(SafeCoroutineTest, ResumeAfterDeactivateAndActivateGoesOnAfterTheInterruptedWait) {
    Tessary::SafeCoroutine handle(host, Timed("a"), [this] { ++ends; });
    Seconds(0.5);
    host->gameObject()->SetActive(false);
    Seconds(2);
    EXPECT_EQ(steps, std::vector<std::string>{"a begins"});
    EXPECT_TRUE(handle.isRunning());  // the engine ended it; the handle still holds it

    host->gameObject()->SetActive(true);
    handle.Resume();
    // The interrupted wait counts as over: the routine goes on at once, and keeps its end callback.
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "a ends"}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(SafeCoroutineTest, AnEndCallbackMayStartTheNextRoutineOnTheSameHandle) {
    Tessary::SafeCoroutine handle(host);
    // The callback runs when the first routine has ended, so the handle must already be free to
    // take a new one. Clearing it after the callback would drop the routine just started.
    handle.Start(Timed("a"), [&] { handle.Start(Timed("b"), [this] { ++ends; }); });
    Seconds(1);
    // The second routine began in the frame that ended the first, so its own one second wait is
    // still ahead.
    EXPECT_TRUE(handle.isRunning());
    Seconds(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "a ends", "b begins", "b ends"}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(SafeCoroutineTest, AHandleGoneDuringItsRoutineIsNeverReached) {
    auto handle = std::make_unique<Tessary::SafeCoroutine>(host);
    // The lambda has to stay in a named variable: its captures live in the lambda object, not in
    // the routine's frame, and are used again after the wait.
    auto forget = [&]() -> platform::Routine {
        co_yield Tessary::YieldCache::WaitForSeconds(1.0f);
        handle.reset();  // the routine's own handle goes while the routine still runs
        steps.push_back("forgot");
    };
    handle->Start(forget(), [this] { ++ends; });
    Seconds(2);
    EXPECT_EQ(steps, std::vector<std::string>{"forgot"});
    // The routine runs to its end, but the callback goes with the handle and is not called.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(SafeCoroutineTest, TimedActionsRunOnceAndAreNotHeldByTheHandle) {
    Tessary::SafeCoroutine handle(host);
    int fired = 0;
    handle.WaitForSeconds(0.5f, [&fired] { ++fired; });
    handle.StartInstruction(&Tessary::YieldCache::WaitForSeconds(1.0f), [&fired] { fired += 10; });
    // Two timed actions are pending, yet the handle counts as idle because it tracks only what
    // Start was given.
    EXPECT_FALSE(handle.isRunning());
    handle.Start(Timed("a"));
    // Stops the routine only. The two actions still fire, adding 1 after half a second and 10
    // after a full one, which makes 11.
    handle.Stop();
    Seconds(0.5);
    EXPECT_EQ(fired, 1);
    Seconds(0.5);
    EXPECT_EQ(fired, 11);
}

TEST_F(SafeCoroutineTest, WaitsCountScaledGameTime) {
    Tessary::SafeCoroutine handle(host, Timed("a"), [this] { ++ends; });
    platform::Time::timeScale(0.0f);
    // Twenty frames pass, but at a time scale of zero none of them counts towards the wait.
    Seconds(5);
    EXPECT_EQ(ends, 0);
    platform::Time::timeScale(1.0f);
    Seconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SafeCoroutineTest, AttachToMovesTheHandleAndAHandleWithoutHostStartsNothing) {
    Tessary::SafeCoroutine handle;
    {
        // The capture is limited to this block, which is the only place where an error is
        // expected.
        platform::LogCapture capture;
        // The routine's body never begins, which is why "a begins" is missing from the steps
        // compared at the end.
        EXPECT_FALSE(handle.Start(Timed("a"), [this] { ++ends; }).IsValid());
        EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "no host"));
    }
    EXPECT_FALSE(handle.isRunning());

    handle.AttachTo(host);
    handle.Start(Timed("b"), [this] { ++ends; });
    Host* other = platform::GameObject::Create("Other")->AddComponent<Host>();
    handle.AttachTo(other);  // stops and forgets what ran on the first host
    EXPECT_FALSE(handle.isRunning());
    handle.Start(Timed("c"), [this] { ++ends; });
    // Deactivating a host ends its routines, so "c" can finish only if it really runs on the new
    // host.
    host->gameObject()->SetActive(false);  // the old host no longer matters
    Seconds(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"b begins", "c begins", "c ends"}));
    EXPECT_EQ(ends, 1);
}

TEST(YieldCacheTest, OneSharedWaitPerExactDuration) {
    const auto& half = Tessary::YieldCache::WaitForSeconds(0.5f);
    // Addresses are compared because the point is sharing one object per duration, not merely
    // getting equal waits.
    EXPECT_EQ(&Tessary::YieldCache::WaitForSeconds(0.5f), &half);
    EXPECT_NE(&Tessary::YieldCache::WaitForSeconds(0.50001f), &half);
    EXPECT_FLOAT_EQ(half.seconds(), 0.5f);
    EXPECT_EQ(&Tessary::YieldCache::WaitForEndOfFrame(), &Tessary::YieldCache::WaitForEndOfFrame());
    EXPECT_EQ(&Tessary::YieldCache::WaitForFixedUpdate(), &Tessary::YieldCache::WaitForFixedUpdate());
}

}  // namespace
