/*
 * Follows toasts from the view or the event state to the pooled lines and alarms that show them.
 * Each message takes an instance from the UI pool, and the tests count the instances in use to see
 * when one goes back. Fading and rising run in real time, but the return to the pool waits for
 * game time, so a pause separates the two. Since instances are reused, position and icon must be
 * set afresh on every showing.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/SendParam.h"
#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/PoolTemplates.h"
#include "modes/PoolSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/FreshEngineTest.h"
#include "flow/ToastParam.h"
#include "ui/ToastTemplates.h"
#include "ui/UIToastAlarm.h"
#include "ui/UIToastState.h"
#include "ui/UIToastText.h"
#include "ui/UIToastView.h"

namespace {

class UIToastTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // Templates and pools are registered before the pool manager is initialized, and the view
        // is spawned last because it comes from one of those pools.
        ToastTemplates::EnsureRegistered();
        PoolSetup::Register();
        PoolTemplates::EnsureRegistered();
        PoolManager::Instance()->Initialize();
        view = PoolManager::Spawn<UIToastView>(UIToastView::TEMPLATE_NAME, PoolName::UI, nullptr);
    }
    // Counts the instances currently out of the pool. A name without a pool throws from at()
    // instead of reading as 0.
    size_t InUse(const char* name) const {
        return PoolManager::Instance()->UIPool()->SpawnDic.at(name)->inUseCount();
    }
    UIToastView* view = nullptr;
};

TEST_F(UIToastTest, TwoToastsHalfASecondApartShowTogetherAndLeaveInTurn) {
    ASSERT_NE(view, nullptr);
    view->OnShow(ToastParam::Create("first"));
    engine->StepFrames(2, 0.25);
    view->OnShow(ToastParam::Create("second"));
    EXPECT_EQ(InUse(UIToastText::TEMPLATE_NAME), 2u);
    engine->StepFrames(7, 0.25);  // 2.25 s after the first
    // The second line is only 1.75 s old here and must still be out. Two more frames bring it to
    // 2.25 s, the age at which the first was already back.
    EXPECT_EQ(InUse(UIToastText::TEMPLATE_NAME), 1u);
    engine->StepFrames(2, 0.25);
    EXPECT_EQ(InUse(UIToastText::TEMPLATE_NAME), 0u);
}

TEST_F(UIToastTest, APausedGameStillFadesALineButKeepsItUntilGameTimePasses) {
    view->OnShow(ToastParam::Create("paused"));
    auto* line = view->GetComponentInChildren<UIToastText>();
    ASSERT_NE(line, nullptr);
    const float startY = line->transform()->position().y;
    platform::Time::timeScale(0.0f);
    // Three seconds of real time at time scale 0: the line fades out and rises one unit, yet stays
    // in use.
    engine->StepFrames(12, 0.25);
    EXPECT_FLOAT_EQ(line->alpha(), 0.0f);
    EXPECT_NEAR(line->transform()->position().y, startY + 1.0f, 1e-4f);
    EXPECT_EQ(InUse(UIToastText::TEMPLATE_NAME), 1u);
    platform::Time::timeScale(1.0f);
    // 2.5 s of game time are enough for the line to go back to the pool.
    engine->StepFrames(10, 0.25);
    EXPECT_EQ(InUse(UIToastText::TEMPLATE_NAME), 0u);

    // Reused: it is placed at the view again and rises from there, not from where its last rise ended.
    view->OnShow(ToastParam::Create("again"));
    // The same pointer shows that the pool handed out the used line again, which is what makes the
    // position check below meaningful.
    EXPECT_EQ(view->GetComponentInChildren<UIToastText>(), line);
    EXPECT_NEAR(line->transform()->position().y, startY, 1e-4f);
    engine->StepFrames(5, 0.25);
    EXPECT_NEAR(line->transform()->position().y, startY + 1.0f, 1e-4f);
}

TEST_F(UIToastTest, AnAlarmHidesItsIconWithoutOneAndShowsItAgainWithOne) {
    view->OnAlarm(ToastParam::Create("done"));
    auto* alarm = view->GetComponentInChildren<UIToastAlarm>();
    ASSERT_NE(alarm, nullptr);
    EXPECT_FALSE(alarm->image->activeSelf());
    // 2.25 s return the alarm to the pool, so that the next one reuses it with its icon object
    // still switched off.
    engine->StepFrames(9, 0.25);
    EXPECT_EQ(InUse(UIToastAlarm::TEMPLATE_NAME), 0u);
    const auto* icon = reinterpret_cast<const ISprite*>(alarm);  // any non-null icon
    view->OnAlarm(ToastParam::Create("done").SetSprite(icon));
    // The old pointer is valid for this check because the pool gives the same instance back.
    EXPECT_TRUE(alarm->image->activeSelf());
}

// The save file sits below the UI and cannot build a toast's look: its plain text still shows, with the default one.
TEST_F(UIToastTest, APlainTextToastFromBelowTheUIShowsALine) {
    UIToastState state;
    state.OnEnter();
    // The state has a view of its own after OnEnter, so lines are compared with a count taken
    // beforehand.
    ASSERT_NE(state.View(), nullptr);
    const size_t before = InUse(UIToastText::TEMPLATE_NAME);
    Tessary::EventMessage msg;
    // The payload is a bare string instead of a ToastParam, and OnToast has to accept it as the
    // text.
    msg.SetMessage("OnToast", Tessary::SendParam::One(std::string("saving failed")));
    state.OnEvent(&msg);
    EXPECT_EQ(InUse(UIToastText::TEMPLATE_NAME), before + 1);
    // OnAlarm is given a bare string as well, but the number of text lines must not change.
    msg.SetMessage("OnAlarm", Tessary::SendParam::One(std::string("not a toast")));
    state.OnEvent(&msg);
    EXPECT_EQ(InUse(UIToastText::TEMPLATE_NAME), before + 1);
    state.OnExit();
}

}  // namespace
