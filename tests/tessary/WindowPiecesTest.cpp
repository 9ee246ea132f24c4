/*
 * Covers three pieces used by windows: object pools, the stack of back-key actions, and the fader
 * that covers the screen. Pools hand out owned objects and take them back through Put. AndroidBack
 * and UIFader are reached through static calls, so what one statement pushes, locks or fades is
 * still there for the next. Key presses and fades take effect when the engine is stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Tessary/Window/AndroidBack.h"
#include "Tessary/Window/ObjectPool.h"
#include "Tessary/Window/ObjectPoolN.h"
#include "Tessary/Window/UIFader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/FreshEngineTest.h"

namespace {

using Tessary::Window::AndroidBack;
using Tessary::Window::UIFader;

struct Bag : Tessary::Window::IPoolObject {
    int value = 0;
};
struct PieceOther : Tessary::Window::IPoolObject {};

class WindowPiecesTest : public testsupport::FreshEngineTest {};

TEST_F(WindowPiecesTest, PoolsAreFilledUpFrontGrowOnDemandAndNeverHandOneObjectOutTwice) {
    Tessary::Window::ObjectPool<Bag> pool(10, 0);
    EXPECT_EQ(pool.Count(), 10u);
    std::set<Bag*> seen;
    // Keeps the objects alive while their addresses are collected; a freed address could be reused
    // and look like a repeat.
    std::vector<std::unique_ptr<Bag>> out;
    for (int i = 0; i < 11; ++i) {
        out.push_back(pool.Get());
        seen.insert(out.back().get());
    }
    EXPECT_EQ(seen.size(), 11u);  // the eleventh is new
    EXPECT_EQ(pool.Count(), 0u);
    pool.Put(std::move(out[0]));
    pool.Put(std::move(out[0]));  // the same object a second time: the pool already has it
    pool.Put(nullptr);
    EXPECT_EQ(pool.Count(), 1u);

    auto typed = Tessary::Window::ObjectPoolN::Of<Bag>(4, 2);
    EXPECT_EQ(typed.Count(), 2u);
    EXPECT_NE(typed.Get<Bag>(), nullptr);
    EXPECT_EQ(typed.Get<PieceOther>(), nullptr);  // not a PieceOther: left queued
    EXPECT_EQ(typed.Count(), 1u);
    EXPECT_NE(typed.Get(), nullptr);
    EXPECT_NE(typed.Get(), nullptr);  // empty: made anew
}

TEST_F(WindowPiecesTest, TheBackKeyRunsTheTopActionUnlessLockedAndTheLockIsCounted) {
    AndroidBack::Instance();
    int runs = 0;
    // Actions are held by shared pointer, which gives them an identity to compare; std::function
    // objects cannot be compared with each other.
    auto first = std::make_shared<std::function<void()>>([&] { ++runs; });
    auto second = std::make_shared<std::function<void()>>([&] { runs += 10; });
    AndroidBack::Push(first);
    AndroidBack::Push(second);
    // The release gets a frame of its own, so that the next press counts as the key going down
    // again.
    auto press = [&] {
        platform::Input::FeedKey(platform::KeyCode::Escape, true);
        engine->StepFrame();
        platform::Input::FeedKey(platform::KeyCode::Escape, false);
        engine->StepFrame();
    };
    press();
    EXPECT_EQ(runs, 10);  // the top only, and it stays
    // Removes the action if it is the top one. The first lies under the second, so both stay.
    AndroidBack::PopIf(first);
    EXPECT_EQ(AndroidBack::count(), 2u);
    AndroidBack::Pop(first);  // the top goes, whichever it is
    EXPECT_EQ(AndroidBack::Peek(), first);

    // An unlock with no lock held must not push the count below zero, or the next lock would
    // merely bring it back to zero. The two locks and one unlock below leave a count of 1, so the
    // press is ignored until the last unlock.
    AndroidBack::SetLock(false);
    EXPECT_FALSE(AndroidBack::locked());
    AndroidBack::SetLock(true);
    AndroidBack::SetLock(true);
    AndroidBack::SetLock(false);
    press();
    EXPECT_EQ(runs, 10);
    AndroidBack::SetLock(false);
    press();
    EXPECT_EQ(runs, 11);
    AndroidBack::Clear();
    EXPECT_EQ(AndroidBack::count(), 0u);
    EXPECT_EQ(AndroidBack::lockInputCount(), 0);
}

TEST_F(WindowPiecesTest, FadeOnceStartsCoveredClearsAndClosesItself) {
    UIFader::RegisterTemplate();
    EXPECT_TRUE(UIFader::FadeOnce(true, platform::Color::black(), 0.5f).IsValid());
    UIFader* fader = UIFader::In();
    ASSERT_NE(fader, nullptr);
    EXPECT_TRUE(UIFader::activated());
    EXPECT_EQ(fader->canvas->sortingLayerName(), "UI_6");
    EXPECT_FLOAT_EQ(fader->blind->color().a, 1.0f);
    EXPECT_TRUE(fader->isFading());
    // The fade lasts 0.5 seconds: one step of 0.25 leaves it half way, and two more carry it past
    // its end.
    engine->StepFrames(1, 0.25);
    EXPECT_GT(fader->blind->color().a, 0.0f);
    EXPECT_LT(fader->blind->color().a, 1.0f);
    engine->StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(fader->blind->color().a, 0.0f);
    EXPECT_FALSE(fader->isFading());
    EXPECT_FALSE(UIFader::activated());
    EXPECT_EQ(UIFader::In(), fader);  // kept for the run
}

}  // namespace
