/*
 * These tests cover the reward for time spent away: when it is due, how much it pays, and which
 * off time is stored afterwards. Time is moved with Pass, and a fixed income of 2 per second makes
 * the expected sums plain multiples of the seconds. The stored off time is the state shared by all
 * paths: a payment moves it to the present, while an open or unopened popup leaves it alone.
 * Messages sent on the way are read from the journal.
 */
#include "rules/Offline.h"

#include <gtest/gtest.h>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/AppManager.h"
#include "flow/IRewardIncome.h"
#include "platform/engine/LogCapture.h"
#include "rules/ITutorialReads.h"
#include "rules/RewardNeighbours.h"
#include "support/ProgressionTest.h"
#include "rules/UIPopOfflineRewardParam.h"
#include "userdata/Bigset.h"
#include "userdata/RewardEtc.h"
#include "userdata/World.h"

using Tessary::BigNum;
using SubState::Offline;

namespace {

// The rate is fixed at 2, so a reward divided by 2 is the number of seconds paid.
struct FixedProfit : IRewardIncome {
    BigNum value = 2;
    BigNum GetProfitPerSec() override { return value; }
    BigNum GetPickAxeProfitPerSec() override { return BigNum(); }
};

struct PlayingTutorial : ITutorialReads {
    bool playing = false;
    bool isPlaying() const override { return playing; }
    bool HasTutorialInTown() const override { return false; }
    bool HasPlayableTutorialLabo() const override { return false; }
};

class OfflineTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The neighbours get the same shared objects the fixture holds, so a test can change one,
        // such as tutorial->playing, and the rules see it at once.
        RewardNeighbours::income(profit);
        ProgressionNeighbours::tutorialReads(tutorial);
        offTs = Now();
        // The absence starts at the moment the fixture is ready; Pass(60) in a test therefore
        // means 60 seconds away.
        core().world()->GetOfflineTime(WorldType::Main)->SaveTimeOff(offTs);
    }
    Offline* Enter() {
        // The world's key travels as the sub state's parameter, wrapped the way the event system
        // passes its arguments.
        return Tessary::GameStateManager::Instance()->AddSubStateImmediately<Offline>(
            Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(std::string("World_1_1"))));
    }
    static SleepRec Away(int64_t from, int seconds) {
        SleepRec rec(from, false);
        // The record counts in milliseconds. The LL keeps the product in 64 bits, where an int
        // would overflow for an absence of about 25 days.
        rec.SetSleptOut(from + seconds * 1000LL, false);
        return rec;
    }
    BigNum Money() { return core().bigset()->Get(BigsetKind::Money); }

    std::shared_ptr<FixedProfit> profit = std::make_shared<FixedProfit>();
    std::shared_ptr<PlayingTutorial> tutorial = std::make_shared<PlayingTutorial>();
    int64_t offTs = 0;
};

}  // namespace

TEST_F(OfflineTest, TheRewardIsDueOnlyPastTheMinimumAndNeverDuringATutorial) {
    Pass(60);  // the shipped minimum
    EXPECT_FALSE(Offline::IsOfflineRewardRcvable("World_1_1"));
    // 60 seconds away are not enough and 61 are, so the minimum itself is excluded.
    Pass(1);
    EXPECT_TRUE(Offline::IsOfflineRewardRcvable("World_1_1"));
    tutorial->playing = true;
    // The absence is still 61 seconds; only the tutorial has changed, so it alone blocks the
    // reward.
    EXPECT_FALSE(Offline::IsOfflineRewardRcvable("World_1_1"));
    // A new world without an off time has been away for nothing.
    EXPECT_FALSE(Offline::IsOfflineRewardRcvable("World_1000_1"));
}

TEST_F(OfflineTest, TheAbsenceIsCappedAndTheBoughtExtensionRaisesTheCap) {
    // Ten hours are 36000 seconds, well past the cap of 7200, so the first reward is 7200 * 2 =
    // 14400.
    const int64_t open = offTs + 10 * 3600 * 1000LL;
    EXPECT_EQ(Offline::GetOfflineReward("World_1_1", open, offTs), BigNum(7200 * 2));
    tables->offlineBonus[WorldType::Main] = 3600;
    core().rewardEtc()->AddVal("Reward_ETC_MainOfflieTimeSecond", 3600);
    // The table and the player's record both hold 3600, but the cap grows by that amount once:
    // 7200 + 3600 = 10800. The gold mine keeps its own cap.
    EXPECT_EQ(Offline::GetMaxOfflineTime(WorldType::Main), 10800);
    EXPECT_EQ(Offline::GetOfflineReward("World_1_1", open, offTs), BigNum(10800 * 2));
    EXPECT_EQ(Offline::GetMaxOfflineTime(WorldType::GoldMine), 3600);
    EXPECT_THROW(Offline::GetMaxOfflineTime(static_cast<WorldType>(4)), std::out_of_range);
    // The profit per second counts a running booster already; it is not counted again.
    core().world()->ChargeAdBooster(WorldType::Main, 600, 14400);
    EXPECT_EQ(Offline::GetOfflineReward("World_1_1", offTs + 100 * 1000LL, offTs), BigNum(100 * 2));
}

TEST_F(OfflineTest, AClockMovedBackPaysNothingAndOneMovedForwardPaysTheCapOnce) {
    Pass(-3 * 86400);
    EXPECT_FALSE(Offline::IsOfflineRewardRcvable("World_1_1"));
    // The off time now lies three days in the future. The negative difference becomes 0 seconds,
    // not a negative reward.
    EXPECT_EQ(Offline::GetOfflineSeconds("World_1_1", Now(), offTs), 0);
    EXPECT_EQ(Offline::GetOfflineReward("World_1_1", Now(), offTs), BigNum());

    Pass(6 * 86400);  // three days past the off time
    ASSERT_TRUE(Offline::IsOfflineRewardRcvable("World_1_1"));
    const BigNum before = Money();
    Offline::ReceiveOfflineReward("World_1_1", Now(), offTs, 1.0f, platform::Vector3());
    // Three days are 259200 seconds, but the cap lets 7200 of them count, giving 14400.
    EXPECT_EQ(Money() - before, BigNum(7200 * 2));
    EXPECT_EQ(Lines("ui:RefreshBigset").size(), 1u);
    // Paid: the next absence counts from the moment this one was offered.
    EXPECT_EQ(core().world()->GetOffTs("World_1_1"), Now());
    EXPECT_FALSE(Offline::IsOfflineRewardRcvable("World_1_1"));
}

TEST_F(OfflineTest, ComingBackAfterMoreThanFiveSecondsAsksTheWorldAndAnOpenPopupIsRefreshed) {
    Offline* offline = Enter();
    const int64_t t = Now();
    // Exactly five seconds away send nothing; the sixth makes the difference.
    offline->OnActivatedApp(Away(t, 5));
    EXPECT_TRUE(journal.empty());
    offline->OnActivatedApp(Away(t, 6));
    EXPECT_EQ(journal, (testsupport::Journal{"game:ActivatedApp"}));

    // The popup opens (a screen takes it); the background keeps the earlier off time while it is open.
    UIPopOfflineRewardParam* shown = nullptr;
    uiBus->onMessage = [&](Tessary::EventMessage* msg) {
        UIPopOfflineRewardParam* param = nullptr;
        if (msg->Msg == "OpenUIOfflineReward" && Tessary::TryCast(msg->InParams, param)) {
            // Stands in for the screen. The flag has to be set while the message is being handled,
            // since it tells PopOfflineReward that someone took the popup.
            param->isOpened = true;
            shown = param;
        }
    };
    Pass(100);
    bool closed = false;
    Offline::PopOfflineReward("World_1_1", [&] { closed = true; });
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->offTs, offTs);
    EXPECT_EQ(shown->openTs, Now());
    // The off time is still 100 seconds old, so it is the open popup that holds the reward back.
    EXPECT_FALSE(Offline::IsOfflineRewardRcvable("World_1_1"));
    offline->OnDeacitvatedApp(SleepRec(Now(), false));
    // Storing the present here would wipe out the absence the popup is still offering.
    EXPECT_EQ(core().world()->GetOffTs("World_1_1"), offTs);
    // Emptied so that the comparison below sees only what this return sends: a refresh of the
    // popup in place of the question to the world.
    journal.clear();
    offline->OnActivatedApp(Away(Now(), 60));
    EXPECT_EQ(journal, (testsupport::Journal{"ui:RefreshOfflineTime"}));
    // Closing the popup runs the callback given to PopOfflineReward and clears the opened state.
    shown->OnExit();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Offline::isOpenedOfflineReward());
}

TEST_F(OfflineTest, APopupNoScreenOpensPaysNothingAndKeepsTheOffTime) {
    Pass(1000);
    bool closed = false;
    const BigNum before = Money();
    // No handler is set on the UI bus in this test, so the popup is never marked as opened. The
    // callback still runs at once, which keeps a waiting caller from hanging, and the reward
    // remains to be claimed later.
    Offline::PopOfflineReward("World_1_1", [&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Offline::isOpenedOfflineReward());
    EXPECT_EQ(Money(), before);
    EXPECT_EQ(core().world()->GetOffTs("World_1_1"), offTs);
}

TEST_F(OfflineTest, LeavingTheWorldOrClosingTheWindowStoresTheOffTime) {
    (void)Enter();
    (void)AppManager::Instance();
    Pass(30);
    // The first of two ways out: the quit signal stores the off time while the sub state is still
    // active.
    engine->SendApplicationQuit();
    EXPECT_EQ(core().world()->GetOffTs("World_1_1"), Now());
    // Time moves on again so that the second check cannot pass on the value stored by the quit.
    Pass(30);
    Tessary::GameStateManager::Instance()->RemoveSubStateImmediately<Offline>();
    EXPECT_EQ(core().world()->GetOffTs("World_1_1"), Now());
}
