/*
 * Runs a two-step routine under the component that holds it and checks when it is let go: at its
 * end, on a stop, a restart or a destroy, and after the object was inactive. Time moves only in
 * the quarter-second frames that a test steps, so each test decides on which side of the
 * one-second wait it is. All routines of a test write to the same steps list, so two started
 * routines show as two entries of "first".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tessary/Routine/MonoCoroutine.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"

namespace {

class MonoCoroutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine comes first because the holder is created in it.
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        holder = platform::GameObject::Create("Holder");
    }
    void TearDown() override {
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
    }

    // One step, a second's wait, another step.
    platform::Routine TwoSteps() {
        // Runs within the start call itself: a routine stopped before any frame has already
        // recorded "first".
        steps.push_back("first");
        co_yield Tessary::YieldCache::WaitForSeconds(1.0f);
        steps.push_back("second");
    }

    // Four frames make a second. Adding 0.5 rounds to the nearest frame count where the cast alone
    // would cut down: 0.5 s gives 2 frames, 1 s gives 4.
    void Seconds(double seconds) { engine->StepFrames(static_cast<int>(seconds * 4 + 0.5), 0.25); }

    std::unique_ptr<platform::Engine> engine;
    platform::GameObject* holder = nullptr;
    std::vector<std::string> steps;
};

TEST_F(MonoCoroutineTest, HoldsItsRoutineUntilItHasRunToItsEnd) {
    auto* mono = Tessary::MonoCoroutine::Create(holder, true);
    mono->StartMonoCoroutine(TwoSteps(), false);
    EXPECT_TRUE(mono->isRunning());
    Seconds(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(mono->isRunning());
}

TEST_F(MonoCoroutineTest, RecoversOnEnableOnlyWhenAsked) {
    // afterReactivation is expected both at once on reactivation and two seconds later; held is
    // what isRunning answers in between.
    struct Case {
        bool recover;
        std::vector<std::string> afterReactivation;
        bool held;
    };
    // Without recovery the routine does not go on, yet the component still holds it, so isRunning
    // answers true.
    for (const Case& c : {Case{true, {"first", "second"}, false}, Case{false, {"first"}, true}}) {
        SCOPED_TRACE(c.recover);
        steps.clear();
        auto* mono = Tessary::MonoCoroutine::Create(holder, false);
        mono->StartMonoCoroutine(TwoSteps(), c.recover);
        // Half a second in, the routine is inside its wait. Deactivating stops it there, and the
        // two inactive seconds do not move it on.
        Seconds(0.5);
        holder->SetActive(false);
        Seconds(2);
        holder->SetActive(true);
        // Recovered, the routine goes on at once after the wait in which it was stopped.
        EXPECT_EQ(steps, c.afterReactivation);
        EXPECT_EQ(mono->isRunning(), c.held);
        // More time shows that a recovered routine does not record "second" twice and that the
        // other one does not wake late.
        Seconds(2);
        EXPECT_EQ(steps, c.afterReactivation);
        // Both cases share the holder, so the old component must not take part in the next
        // reactivation.
        mono->Destroy();
    }
}

TEST_F(MonoCoroutineTest, StartingAgainOrStoppingForgetsTheHeldRoutine) {
    auto* mono = Tessary::MonoCoroutine::Create(holder, true);
    mono->StartMonoCoroutine(TwoSteps(), false);
    // Replaces the first routine, which has already recorded its "first". The recover flag is that
    // of the latest start.
    mono->StartMonoCoroutine(TwoSteps(), true);
    EXPECT_TRUE(mono->recoverOnEnable());
    mono->StopMonoCoroutine();
    EXPECT_FALSE(mono->isRunning());
    mono->StopMonoCoroutine();  // idle: nothing to do
    Seconds(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "first"}));
    // The replaced routine has left the scheduler too and is not merely forgotten by the
    // component.
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(MonoCoroutineTest, CreateReusesOnlyWhenAskedAndDestroyAllStopsEveryOne) {
    // With true, Create answers a component that is already on the holder; with false it adds
    // another one.
    auto* first = Tessary::MonoCoroutine::Create(holder, true);
    EXPECT_EQ(Tessary::MonoCoroutine::Create(holder, true), first);
    auto* second = Tessary::MonoCoroutine::Create(holder, false);
    EXPECT_NE(second, first);
    EXPECT_EQ(holder->GetComponents<Tessary::MonoCoroutine>().size(), 2u);

    first->StartMonoCoroutine(TwoSteps(), true);
    second->StartMonoCoroutine(TwoSteps(), true);
    Tessary::MonoCoroutine::DestroyAll(holder);
    EXPECT_TRUE(holder->GetComponents<Tessary::MonoCoroutine>().empty());
    Seconds(2);
    // Both routines were in their wait when they were destroyed, so neither gets to "second".
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "first"}));
}

}  // namespace

namespace {

TEST_F(MonoCoroutineTest, ACopyKeepsTheFlagButNotTheRoutine) {
    auto* mono = Tessary::MonoCoroutine::Create(holder, true);
    mono->StartMonoCoroutine(TwoSteps(), true);
    auto* copy = platform::Object::Instantiate(*holder)->GetComponent<Tessary::MonoCoroutine>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->recoverOnEnable());
    EXPECT_FALSE(copy->isRunning());
    Seconds(1);
    // The original's routine finishes once. Had the copy run one as well, an entry would show
    // twice.
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
