/*
 * Steps tweens frame by frame: a test builds them on plain floats, advances the engine by fixed
 * lengths and compares the value with one worked out by hand, so no real clock is involved. The
 * registry is reached through static calls and so is shared, while a handle such as the one Move
 * returns names a single tween and may outlive it. A new engine empties the registry and resets
 * its settings, which keeps the tests apart. The time scale is static too, so a test here that
 * changes it sets it back to 1 after its frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenRegistry.h"

using platform::Ease;
using platform::LoopType;
using platform::Tween;
using platform::TweenRegistry;

namespace {

// Googletest builds a new fixture for each test, so value is back at 0 and a new engine is in
// place every time.
class TweenRegistryTest : public ::testing::Test {
protected:
    // A linear tween of `value` to `to` over `seconds`.
    platform::Tweener Move(float to, float seconds) {
        // Both lambdas reach the fixture's own value, so tweens made here all write one float.
        return TweenRegistry::To<float>([this] { return value; }, [this](float v) { value = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }

    // A quarter is exact in binary, so elapsed times add up without rounding.
    platform::Engine engine;  // frames of 0.25 s below
    float value = 0.0f;
};

}  // namespace

TEST_F(TweenRegistryTest, RunsFromItsStartValueToTheEndAndKillsItself) {
    value = 2.0f;
    bool completed = false;
    const auto tween = Move(10.0f, 1.0f).OnComplete([&] { completed = true; });
    EXPECT_TRUE(tween.IsActive());
    // From 2 to 10 in 1 s is 8 units per second: 0.25 s gives 2 + 2 = 4, and 0.75 s gives 8.
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(value, 4.0f);
    engine.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_FALSE(completed);
    engine.StepFrame(0.5);  // past the end: it lands on the end value
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenRegistry::TotalActiveTweens(), 0u);
}

TEST_F(TweenRegistryTest, DelaysLoopsAndEases) {
    Move(1.0f, 1.0f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    engine.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);  // still in its delay
    // With the delay used up, 0.75 s of the first loop have run. Two frames later it is 1.25 s, a
    // quarter into the way back, which reads 0.75 again but falling; at 2 s both loops are over.
    engine.StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 0.75f);
    engine.StepFrames(2, 0.25);  // the second loop runs back
    EXPECT_FLOAT_EQ(value, 0.75f);
    engine.StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(TweenRegistry::TotalActiveTweens(), 0u);

    float eased = 0.0f;
    // InQuad squares the progress: half the time gives 0.5 * 0.5 = 0.25.
    TweenRegistry::To<float>([] { return 0.0f; }, [&](float v) { eased = v; }, 1.0f, 1.0f).SetEase(Ease::InQuad);
    engine.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(eased, 0.25f);
}

TEST_F(TweenRegistryTest, ScaledTweensStandStillAtTimeScaleZero) {
    float real = 0.0f;
    Move(1.0f, 1.0f);
    TweenRegistry::To<float>([] { return 0.0f; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // SetUpdate(true) puts the second tween on unscaled time, so it covers 0.5 s while the first
    // one gets none.
    platform::Time::timeScale(0.0f);
    engine.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    platform::Time::timeScale(1.0f);
    // The held tween lost nothing and skipped nothing: this is its first quarter second.
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenRegistryTest, KilledByTargetWithOrWithoutCompleting) {
    int a = 0;
    int b = 0;
    bool completedA = false;
    std::vector<std::string> killed;
    // The targets are plain ints whose addresses serve as keys; their values play no part.
    const auto first = Move(1.0f, 1.0f).SetTarget(&a).OnComplete([&] { completedA = true; }).OnKill([&] {
        killed.push_back("first");
    });
    const auto second = Move(1.0f, 1.0f).SetTarget(&b).OnKill([&] { killed.push_back("second"); });
    EXPECT_TRUE(TweenRegistry::IsTweening(&a));

    // Kill returns how many tweens it ended. Completing runs OnComplete and then the tween is
    // gone, so the same key finds nothing afterwards.
    EXPECT_EQ(TweenRegistry::Kill(&a, true), 1u);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(completedA);
    EXPECT_FLOAT_EQ(value, 1.0f);  // completing jumps to the end
    EXPECT_FALSE(TweenRegistry::IsTweening(&a));
    EXPECT_EQ(TweenRegistry::Kill(&a), 0u);

    // Just the second tween is left to count. OnKill ran for both ways of ending, in the order
    // they ended.
    EXPECT_EQ(TweenRegistry::KillAll(), 1u);
    EXPECT_EQ(killed, (std::vector<std::string>{"first", "second"}));
    // Killing through a dead handle does nothing.
    first.Kill(true);
    second.Kill();
    EXPECT_EQ(killed.size(), 2u);
}

TEST_F(TweenRegistryTest, HandlesAreNeverReusedWhenRecordsAre) {
    TweenRegistry::Init(
        {.recycleAllByDefault = true, .useSafeMode = true, .tweenersCapacity = 1024, .sequencesCapacity = 256});
    const auto old = Move(1.0f, 1.0f);
    old.Kill();
    const auto fresh = Move(2.0f, 1.0f);  // may take the old record
    EXPECT_NE(old.id(), fresh.id());
    EXPECT_FALSE(old.IsActive());
    // If a handle were matched by its record alone, this call would end the fresh tween once the
    // record had been reused.
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenRegistryTest, ADestroyedTargetOrAThrowingTweenEndsQuietly) {
    auto* go = platform::GameObject::Create("Coin");
    const auto follow = Move(1.0f, 1.0f).SetTarget(go);
    // This setter throws on its first write. The step must catch that, log the message and end the
    // tween, or the exception would leave StepFrame.
    const auto broken =
        TweenRegistry::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f);
    platform::Object::Destroy(go);
    platform::LogCapture log;
    engine.StepFrame(0.25);
    EXPECT_FALSE(follow.IsActive());
    // The setter behind value was not run for the destroyed target, or a quarter second would have
    // left 0.25 here.
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "gone"));
}

TEST_F(TweenRegistryTest, SequencesRunTheirItemsOnOneTimeline) {
    std::vector<std::string> order;
    float other = 0.0f;
    auto sequence = TweenRegistry::NewSequence();
    // Append puts an item at the end, Join beside the item before it. So the callback is at 0, the
    // move takes 0 to 1 s, the joined tween 0 to 0.5 s, the interval 1 to 1.5 s, and the last
    // callback falls at 1.5 s.
    sequence.AppendCallback([&] { order.push_back("start"); })
        .Append(Move(1.0f, 1.0f))
        .Join(TweenRegistry::To<float>([] { return 0.0f; }, [&](float v) { other = v; }, 2.0f, 0.5f)
                  .SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { order.push_back("end"); })
        .OnComplete([&] { order.push_back("complete"); });
    EXPECT_EQ(TweenRegistry::TotalActiveTweens(), 1u);  // its tweens belong to it

    engine.StepFrame(0.25);
    EXPECT_EQ(order, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 0.25f);
    // A quarter second is half of the joined tween's 0.5 s: half of 2.
    EXPECT_FLOAT_EQ(other, 1.0f);
    engine.StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(other, 2.0f);
    EXPECT_EQ(order, std::vector<std::string>{"start"});
    // These two frames are the interval; the end callback and completion both fall in the last
    // one.
    engine.StepFrames(2, 0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenRegistryTest, ANewEngineStartsWithNoTweens) {
    const auto tween = Move(1.0f, 1.0f);
    TweenRegistry::Init({.recycleAllByDefault = true});
    {
        // Building an engine while the fixture's is still alive ends the tween made before it and
        // drops the settings given to Init.
        platform::Engine next;
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(TweenRegistry::settings().recycleAllByDefault);
        // The registry steps with the new engine.
        Move(1.0f, 1.0f);
        next.StepFrame(0.25);
        EXPECT_FLOAT_EQ(value, 0.25f);
    }
}

TEST_F(TweenRegistryTest, ASequenceKilledFromItsOwnCallbackStopsThere) {
    int after = 0;
    auto sequence = TweenRegistry::NewSequence();
    // Both callbacks sit at time 0, so they are due in the same frame. A kill in the first has to
    // stop the rest of that frame, including the move's first write.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback([&] { ++after; }).Append(Move(1.0f, 1.0f));
    engine.StepFrame(0.25);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Completing from outside runs it to its end once.
    int completed = 0;
    auto other = TweenRegistry::NewSequence();
    other.Append(Move(2.0f, 1.0f)).OnComplete([&] { ++completed; });
    other.Complete();
    // The first call ended the sequence, so this one goes through a dead handle and must not run
    // OnComplete again.
    other.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenRegistryTest, ASequenceRunsOnItsOwnTimeScaleChangedMidway) {
    auto sequence = TweenRegistry::NewSequence();
    // Four units in 4 s make one unit per second, so value also tells the sequence's own elapsed
    // time.
    sequence.Append(Move(4.0f, 4.0f));
    EXPECT_FLOAT_EQ(sequence.timeScale(), 1.0f);
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    sequence.timeScale(10.0f);  // a tap hurries the walk on
    // 0.25 s at ten times the speed adds 2.5.
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(value, 2.75f);
    platform::Time::timeScale(0.5f);  // and the game's scale still applies beneath it
    // The two scales multiply: 0.25 * 0.5 * 10 = 1.25, which takes 2.75 to the end at 4.
    engine.StepFrame(0.25);
    platform::Time::timeScale(1.0f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FALSE(sequence.IsActive());
    sequence.timeScale(3.0f);  // through a dead handle: nothing, and it reads as the default
    EXPECT_FLOAT_EQ(sequence.timeScale(), 1.0f);
}
