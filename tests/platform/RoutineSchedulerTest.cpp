/*
 * Runs coroutines on a host component and through Timing, and checks on which step each kind of
 * wait ends. A routine runs up to its first wait inside the start call, and the engine's steps
 * resume it from there. Stopping, an inactive host, an exception and engine teardown all end a run
 * without completing it, which is why the tests ask IsRunning and IsCompleted separately. Most
 * order checks read a shared log that the routines append to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timing.h"

using namespace platform;

namespace {

class Host : public Component {};

// Notes each step it reaches. The wait is taken by value: a coroutine outlives the caller's temporaries.
template <class W>
Routine Steps(std::vector<std::string>& log, std::string id, W wait, int times) {
    for (int i = 0; i < times; ++i) {
        // Written before the wait, so the first entry appears during the start call. With times 2
        // the log reads id0, id1, idend.
        log.push_back(id + std::to_string(i));
        co_yield wait;
    }
    log.push_back(id + "end");
}

Routine Frames(std::vector<std::string>& log, std::string id, int frames) {
    log.push_back(id + "begin");
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    log.push_back(id + "end");
}

Routine Forever(int& ticks) {
    while (true) {
        // Counted before the wait, so the total is one for the start plus one for each frame: two
        // frames give 3.
        ++ticks;
        co_yield nullptr;
    }
}

class RoutineTest : public ::testing::Test {
protected:
    void Step(int frames, double seconds = 0.1) { engine.StepFrames(frames, seconds); }

    // Declared before the engine and so destroyed after it, because unfinished routines hold
    // references to this log.
    std::vector<std::string> log;
    Engine engine;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesInStartOrder) {
    (void)host->StartCoroutine(Frames(log, "a", 1));
    (void)host->StartCoroutine(Frames(log, "b", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"abegin", "bbegin"}));
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"abegin", "bbegin", "aend", "bend"}));
}

TEST_F(RoutineTest, GameTimeWaitHoldsAtTimeScaleZeroWhileRealTimeWaitGoesOn) {
    WaitForSeconds game(1.0f);
    WaitForSecondsRealtime real(1.0f);
    Coroutine g = host->StartCoroutine(Steps(log, "g", game, 1));
    Coroutine r = host->StartCoroutine(Steps(log, "r", real, 1));
    // Both waits begin together at scale 0. The 15 frames are 1.5 s of real time but no game time,
    // so the game wait still needs its full second: nine more steps are too few and the tenth ends
    // it.
    Time::timeScale(0.0f);
    Step(15);
    EXPECT_TRUE(g.IsRunning());
    EXPECT_TRUE(r.IsCompleted());
    Time::timeScale(1.0f);
    Step(9);
    EXPECT_TRUE(g.IsRunning());
    Step(1);
    EXPECT_TRUE(g.IsCompleted());
}

TEST_F(RoutineTest, OneSharedWaitObjectTimesEachRoutineFromWhenItBeganWaiting) {
    // The routines hold a pointer to this one object, so it must outlive them. Being const, it is
    // not where a caller would expect elapsed time to be kept; that has to be tracked per waiting
    // routine.
    const WaitForSeconds shared(0.5f);
    auto waitOn = [](const WaitForSeconds* wait) -> Routine { co_yield wait; };
    Coroutine first = host->StartCoroutine(waitOn(&shared));
    Step(3);  // 0.3 s later the second begins
    Coroutine second = host->StartCoroutine(waitOn(&shared));
    // The first has now waited 0.5 s and the second 0.2 s. A start time shared through the object
    // would end both here or delay the first.
    Step(2);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsRunning());
    Step(2);
    EXPECT_TRUE(second.IsRunning());
    Step(1);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(RoutineTest, DeactivatingTheHostEndsItsRoutinesAndTheHeldRoutineGoesOnAfterTheInterruptedWait) {
    WaitForSeconds longWait(10.0f);
    Routine held = Steps(log, "s", longWait, 2);
    Coroutine run = host->StartCoroutine(held);
    EXPECT_EQ(log, std::vector<std::string>{"s0"});
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(run.IsRunning());
    // Stopped is a state of its own: the run is neither running nor completed, and the held
    // routine is not done, so it can be started again.
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(held.IsDone());

    // The refusal must not advance the routine either; the log still shows just s0 afterwards.
    EXPECT_FALSE(host->StartCoroutine(held).IsValid());  // an inactive host refuses
    host->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(log, std::vector<std::string>{"s0"});  // nothing resumed it meanwhile
    Coroutine again = host->StartCoroutine(held);
    EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1"}));  // the interrupted wait counts as over
    EXPECT_TRUE(again.IsRunning());
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotEndItsRoutines) {
    int ticks = 0;
    (void)host->StartCoroutine(Forever(ticks));
    // Unlike deactivating the object, this leaves the routine running: one tick at the start and
    // two from the frames.
    host->enabled(false);
    Step(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StopByHandleAndByRoutineObject) {
    int a = 0, b = 0;
    Coroutine ha = host->StartCoroutine(Forever(a));
    Routine rb = Forever(b);
    (void)host->StartCoroutine(rb);
    // Both routines already ticked once when started, so a count of 1 means that no frame resumed
    // them.
    host->StopCoroutine(ha);
    host->StopCoroutine(rb);
    Step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesWhenItEndsButNeverWhenItIsStopped) {
    Coroutine inner = host->StartCoroutine(Frames(log, "in", 2));
    // The target handle is copied into the coroutine, so the caller's variable need not last. The
    // log is held by reference and must.
    auto waiter = [](std::vector<std::string>& out, Coroutine target) -> Routine {
        co_yield target;
        out.push_back("after");
    };
    auto nested = [](std::vector<std::string>& out) -> Routine {
        // Yielding a routine starts it and waits for it to end. It lasts one frame, and nestedDone
        // follows in that same frame.
        co_yield Frames(out, "n", 1);
        out.push_back("nestedDone");
    };
    (void)host->StartCoroutine(waiter(log, inner));
    (void)host->StartCoroutine(nested(log));
    Step(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "after"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "nestedDone"), 1);
    Step(1);
    EXPECT_EQ(log.back(), "after");

    Coroutine doomed = host->StartCoroutine(Frames(log, "d", 5));
    Coroutine stuck = host->StartCoroutine(waiter(log, doomed));
    host->StopCoroutine(doomed);
    Step(10);
    // A stopped routine never completes, so its waiter stays suspended, and the count of "after"
    // remains 1 from the earlier waiter.
    EXPECT_TRUE(stuck.IsRunning());
    EXPECT_EQ(std::count(log.begin(), log.end(), "after"), 1);
}

TEST_F(RoutineTest, PredicateEndOfFrameAndFixedStepWaits) {
    bool flag = false;
    // The predicate holds flag by reference and is asked again as frames pass, so setting the flag
    // takes effect on the next step.
    Coroutine until = host->StartCoroutine(Steps(log, "u", WaitUntil([&] { return flag; }), 1));
    Step(3);
    EXPECT_TRUE(until.IsRunning());
    flag = true;
    Step(1);
    EXPECT_TRUE(until.IsCompleted());

    Coroutine eof = host->StartCoroutine(Steps(log, "e", WaitForEndOfFrame(), 2));
    Step(1);
    EXPECT_TRUE(eof.IsRunning());  // one end of frame per frame
    Step(1);
    EXPECT_TRUE(eof.IsCompleted());

    Time::fixedDeltaTime(0.02f);
    Coroutine fixed = host->StartCoroutine(Steps(log, "f", WaitForFixedUpdate(), 4));
    // 0.05 / 0.02 gives two whole fixed steps with 0.01 carried over, so two of the four waits are
    // used up. The next frame brings at least the two that remain.
    Step(1, 0.05);  // two fixed steps in this frame
    EXPECT_TRUE(fixed.IsRunning());
    Step(1, 0.05);
    EXPECT_TRUE(fixed.IsCompleted());
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedWithItsHostAndEnds) {
    LogCapture capture;
    auto bad = []() -> Routine {
        // The wait moves the throw out of StartCoroutine and into an engine step, which must catch
        // it and go on.
        co_yield nullptr;
        throw std::runtime_error("kaput");
    };
    Coroutine run = host->StartCoroutine(bad());
    Step(2);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Routine of Host on \"Host\" threw: kaput"));
}

TEST_F(RoutineTest, GlobalSegmentsAndTags) {
    WaitForSeconds second(1.0f);
    Coroutine game = Timing::RunCoroutine(Steps(log, "g", second, 1), Segment::Update, "ui");
    Coroutine real = Timing::RunCoroutine(Steps(log, "r", second, 1), Segment::RealtimeUpdate, "ui");
    // Given just a tag, the routine runs on game time: it is still waiting after 1.1 s at scale 0.
    Coroutine other = Timing::RunCoroutine(Steps(log, "o", second, 1), "other");
    Time::timeScale(0.0f);
    Step(11);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_TRUE(real.IsCompleted());  // the real-time segment ignores the time scale
    // Counts the routines actually stopped. The real-time one has the same tag but has already
    // finished, so the answer is 1.
    EXPECT_EQ(Timing::KillCoroutines("ui"), 1u);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    Time::timeScale(1.0f);
    Step(11);
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_EQ(std::count(log.begin(), log.end(), "gend"), 0);
    // Global routines do not belong to any object.
    Object::Destroy(host->gameObject());
    int ticks = 0;
    Coroutine forever = Timing::RunCoroutine(Forever(ticks));
    Step(2);
    EXPECT_EQ(ticks, 3);
    Timing::KillCoroutines(forever);
    EXPECT_FALSE(forever.IsRunning());
}

// Stops its global routine when it is deleted, as an object owned by a game state does.
class StopsItsRoutineWhenDeleted : public Component {
public:
    ~StopsItsRoutineWhenDeleted() override { Timing::KillCoroutines(routine); }
    Coroutine routine;
};

TEST(RoutineTeardownTest, AKillFromADestructorWhileTheEngineIsTornDownDoesNothing) {
    // Declared before the engine, because the routine holds a reference to it for as long as the
    // engine lives.
    int ticks = 0;
    auto engine = std::make_unique<Engine>();
    auto* owner = GameObject::Create("Owner")->AddComponent<StopsItsRoutineWhenDeleted>();
    owner->routine = Timing::RunCoroutine(Forever(ticks));
    // A copy, since owner is deleted together with the engine and its member can't be read
    // afterwards. The handle must still answer once the scheduler is gone.
    const Coroutine handle = owner->routine;
    engine.reset();  // the scheduler goes before the components are deleted
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
