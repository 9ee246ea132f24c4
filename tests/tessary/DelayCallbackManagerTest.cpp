/*
 * Checks one-shot delayed calls. DelayCallback returns an index and keeps an entry pending until
 * the delay is over, and CancelDelayCallback drops a pending entry by that index. The capitalised
 * static forms go through the registered manager, while the lower-case ones act on the instance
 * they are called on. Seconds advances the engine's time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "Tessary/Cooldown/DelayCallbackManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"

namespace {

using Tessary::DelayCallbackManager;

class DelayCallbackManagerTest : public testsupport::FreshEngineTest {
protected:
    static DelayCallbackManager* Place() { return FreshEngineTest::Place<DelayCallbackManager>("Delays"); }

    int calls = 0;
};

TEST_F(DelayCallbackManagerTest, CallsBackAfterTheDelayUnlessCancelled) {
    DelayCallbackManager* manager = Place();
    const int kept = DelayCallbackManager::DelayCallback(1.0f, [this] { ++calls; });
    // Adds 100 instead of 1, so a cancelled callback that still ran could not be mistaken for the
    // kept one.
    const int cancelled = DelayCallbackManager::DelayCallback(1.0f, [this] { calls += 100; });
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(cancelled, 2);
    Seconds(0.5);
    DelayCallbackManager::CancelDelayCallback(cancelled);
    DelayCallbackManager::CancelDelayCallback(cancelled);  // no longer pending: ignored
    // 0.75 seconds in all, so the kept callback is not yet due; the next quarter reaches its delay
    // exactly.
    Seconds(0.25);
    EXPECT_EQ(calls, 0);
    Seconds(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->PendingCount(), 0u);
    DelayCallbackManager::CancelDelayCallback(kept);  // already ran: ignored
    // Runs well past the delay to show that the callback fires once and does not repeat.
    Seconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallbackManagerTest, ACallbackThatIsNoneStillTakesAnIndexUntilItsWaitIsOver) {
    DelayCallbackManager* manager = Place();
    EXPECT_EQ(manager->delayCallback(1.0f, {}), 1);
    EXPECT_EQ(manager->PendingCount(), 1u);
    Seconds(1);
    EXPECT_EQ(manager->PendingCount(), 0u);
    // Nothing is pending any more, yet the index is 2: counting goes on and a finished index is
    // not handed out again at once.
    EXPECT_EQ(manager->delayCallback(1.0f, {}), 2);
}

TEST_F(DelayCallbackManagerTest, WithoutAManagerOrWhereNoRoutineCanRunNoIndexIsHandedOut) {
    EXPECT_EQ(DelayCallbackManager::DelayCallback(1.0f, [this] { ++calls; }), -1);
    DelayCallbackManager::CancelDelayCallback(1);

    DelayCallbackManager* manager = Place();
    // An inactive object cannot start a routine, so the request must fail with -1 and leave no
    // entry that would stay pending.
    manager->gameObject()->SetActive(false);
    platform::LogCapture capture;
    EXPECT_EQ(DelayCallbackManager::DelayCallback(1.0f, [this] { ++calls; }), -1);
    EXPECT_EQ(manager->PendingCount(), 0u);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "the game object 'Delays' is inactive"));

    // Destroying the manager drops what it had pending, with its registration.
    manager->gameObject()->SetActive(true);
    // The index is 2 because the refused request above used up 1, although it returned -1.
    EXPECT_EQ(DelayCallbackManager::DelayCallback(1.0f, [this] { ++calls; }), 2);
    platform::Object::Destroy(manager->gameObject());
    EXPECT_EQ(DelayCallbackManager::Inst(), nullptr);
    Seconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayCallbackManagerTest, IndicesSkipTheLargestIntAndWrapToZero) {
    EXPECT_EQ(DelayCallbackManager::NextIndex(0), 1);
    EXPECT_EQ(DelayCallbackManager::NextIndex(INT_MAX - 2), INT_MAX - 1);
    // INT_MAX - 1 is the largest index, and the step after it goes to 0, so the counter never
    // overflows, which would be undefined for a signed int.
    EXPECT_EQ(DelayCallbackManager::NextIndex(INT_MAX - 1), 0);
}

}  // namespace

namespace {

TEST_F(DelayCallbackManagerTest, ACopiedManagerStartsWithNothingPending) {
    DelayCallbackManager* original = Place();
    const int index = DelayCallbackManager::DelayCallback(1.0f, [this] { ++calls; });
    auto* copy = platform::Object::Instantiate(*original->gameObject())->GetComponent<DelayCallbackManager>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(DelayCallbackManager::Inst(), copy);
    EXPECT_EQ(copy->PendingCount(), 0u);
    // The entry is the original's and the copy has none, so this changes nothing and the
    // original's callback still runs once.
    copy->cancelDelayCallback(index);  // not the copy's to cancel
    // The copy counts from 1 on its own, so the same number can be pending in two managers at
    // once.
    EXPECT_EQ(copy->delayCallback(1.0f, {}), 1);
    Seconds(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
