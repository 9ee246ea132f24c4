#include "ui/progression/UIPopOfflineRewardView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "core/time/TimeMan.h"
#include "flow/IRewardIncome.h"
#include "game/ui/EarningPopupFixture.h"
#include "kinds/BigsetKind.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/Reachability.h"
#include "platform/ui/Slider.h"
#include "rules/Offline.h"
#include "rules/RewardNeighbours.h"
#include "support/FakePayments.h"
#include "ui/UITool.h"
#include "ui/progression/UIPopOfflineRewardState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Bigset.h"
#include "userdata/OfflineTime.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using namespace earningtest;
using Tessary::BigNum;

namespace {

constexpr const char* WORLD = "World_1_1";
constexpr int PROFIT = 3;      // money a second
constexpr int CAP = 7200;      // the main world's cap
constexpr int AD_MIN = 600;    // seconds away above which the advert is offered
constexpr int RATIO = 2;

struct FixedProfit : IRewardIncome {
    BigNum GetProfitPerSec() override { return BigNum(PROFIT); }
    BigNum GetPickAxeProfitPerSec() override { return BigNum(); }
};

class UIPopOfflineRewardTest : public EarningPopupFixture {
protected:
    void SetUp() override {
        EarningPopupFixture::SetUp();
        if (HasFatalFailure()) return;
        RewardNeighbours::income(std::make_shared<FixedProfit>());
    }
    static double Money() { return static_cast<double>(User::data()->bigset()->Get(BigsetKind::Money)); }
    static int64_t OffTs() { return User::data()->world()->GetOffTs(WORLD); }
    // Offers the absence as the world start does, the given seconds after the player left.
    void Open(int secondsAway) {
        User::data()->world()->GetOfflineTime(WorldType::Main)->SaveTimeOff(TimeMan::NowJs() - secondsAway * 1000LL);
        SubState::Offline::PopOfflineReward(WORLD, [this] { ++closed; });
        Frames(1);
    }
    static UIPopOfflineRewardView* View() {
        auto* state = Find<UIPopOfflineRewardState>();
        return state != nullptr ? state->View() : nullptr;
    }
    void Close() {
        ASSERT_NE(View(), nullptr);
        View()->OnCloseSelf();
        Frames(1);
    }
    // The advert provider answering through the connection check, with an advert that does `showing`.
    void Adverts(platform::AdsService::Showing showing) {
        if (platform::Reachability::status() != platform::ReachabilityStatus::PendingVerification)
            platform::Reachability::ForceReverification();
        platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
        Frames(1);
        paytest::StartAdverts(showing);
    }

    int closed = 0;
};

TEST_F(UIPopOfflineRewardTest, TheAbsenceItsCapAndTheAdvertOfferAboveTheMinimum) {
    struct Case {
        int away;
        bool offered;
    };
    for (const Case c : {Case{AD_MIN, false}, Case{AD_MIN + 1, true}}) {
        SCOPED_TRACE(c.away);
        Open(c.away);
        UIPopOfflineRewardView* view = View();
        ASSERT_NE(view, nullptr) << Said();
        EXPECT_EQ(Impressions("OFFLINE_REWARD_MAIN"), 1);
        EXPECT_EQ(view->txtOfflineTerm->text(), UITool::TimeToTextAll(c.away));
        EXPECT_EQ(view->txtMaxTime->text(), UITool::LeftTimeToTextTwoUnit(CAP));
        EXPECT_NEAR(view->bar->value(), static_cast<float>(c.away) / CAP, 1e-5);
        EXPECT_EQ(view->txtAdRatio->text(), "x2");
        EXPECT_EQ(view->txtRewardAmount->text(), Tessary::BigNumEx::ToX(BigNum(c.away * PROFIT)));
        EXPECT_TRUE(view->toggleMaxTime->_toggle);
        EXPECT_EQ(view->toggleAdBonusReward->_toggle, c.offered);

        // Closing pays the plain amount, runs the callbacks and moves the off time to the measured moment.
        const double before = Money();
        const int64_t now = TimeMan::NowJs();
        Close();
        EXPECT_EQ(View(), nullptr);
        EXPECT_DOUBLE_EQ(Money(), before + c.away * PROFIT);
        EXPECT_FALSE(SubState::Offline::isOpenedOfflineReward());
        EXPECT_LE(OffTs(), now);
        EXPECT_GT(OffTs(), now - 1000);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(UIPopOfflineRewardTest, PastTheCapTheBarIsFullAndTheAmountStops) {
    Open(3 * 3600);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->txtOfflineTerm->text(), UITool::TimeToTextAll(3 * 3600));
    EXPECT_FLOAT_EQ(View()->bar->value(), 1.0f);
    EXPECT_EQ(View()->txtRewardAmount->text(), Tessary::BigNumEx::ToX(BigNum(CAP * PROFIT)));

    // The offline-time package bought meanwhile raises the cap: no more offer, and the cap and amount redrawn.
    User::AddEtc(Tables::Reward::Get("Reward_ETC_MainOfflieTimeSecond")->targetKey(), BigNum(7200), Contents::Shop);
    Tessary::UIStateManager::Send(EventName::UI::OnPurchasePackage);
    Frames(1);
    const int cap = SubState::Offline::GetMaxOfflineTime(WORLD);
    ASSERT_GT(cap, CAP);
    EXPECT_FALSE(View()->toggleMaxTime->_toggle);
    EXPECT_EQ(View()->txtMaxTime->text(), UITool::LeftTimeToTextTwoUnit(cap));
    EXPECT_EQ(View()->txtRewardAmount->text(), Tessary::BigNumEx::ToX(BigNum(std::min(cap, 3 * 3600) * PROFIT)));
}

TEST_F(UIPopOfflineRewardTest, ComingBackToTheAppMovesTheMeasuredMomentToNow) {
    Open(700);
    ASSERT_NE(View(), nullptr);
    clock->Advance(platform::TimeSpan::FromSeconds(100));  // away from the app
    Tessary::UIStateManager::Send(EventName::Offline::UpdateActivateTime);
    Frames(1);
    EXPECT_EQ(View()->txtOfflineTerm->text(), UITool::TimeToTextAll(800));
    EXPECT_EQ(View()->txtRewardAmount->text(), Tessary::BigNumEx::ToX(BigNum(800 * PROFIT)));
}

// The no-ads perk multiplies the close's payment too; its advert button succeeds without an advert.
TEST_F(UIPopOfflineRewardTest, TheNoAdsPerkPaysTheRatioBothWays) {
    GiveNoAds();
    for (const bool byAdvert : {false, true}) {
        SCOPED_TRACE(byAdvert);
        Open(1000);
        ASSERT_NE(View(), nullptr);
        const double before = Money();
        if (byAdvert) {
            View()->OnBtnAdx2();
            Frames(1);
        } else {
            Close();
        }
        EXPECT_EQ(View(), nullptr);
        EXPECT_DOUBLE_EQ(Money(), before + RATIO * 1000 * PROFIT);
        EXPECT_EQ(platform::AdsService::showRequests(), 0);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(UIPopOfflineRewardTest, AWatchedAdvertPaysExactlyTheRatioOfTheAmountShownOnce) {
    Adverts(platform::AdsService::Showing::Earned);
    Open(1000);
    ASSERT_NE(View(), nullptr);
    const double before = Money();
    View()->OnBtnAdx2();
    Seconds(3.0);
    EXPECT_EQ(View(), nullptr) << Said();
    EXPECT_DOUBLE_EQ(Money(), before + RATIO * 1000 * PROFIT);
    EXPECT_EQ(closed, 1);
}

// An advert that never pays leaves the popup open, and the close then pays the plain amount once; so does a close
// while an advert is still on its way, whose late success pays nothing more.
TEST_F(UIPopOfflineRewardTest, AnAdvertThatDidNotPayLeavesTheCloseToPayThePlainAmountOnce) {
    Adverts(platform::AdsService::Showing::Closed);
    Open(1000);
    ASSERT_NE(View(), nullptr);
    double before = Money();
    View()->OnBtnAdx2();
    Seconds(3.0);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->tryWatchAd);
    Close();
    Seconds(3.0);
    EXPECT_DOUBLE_EQ(Money(), before + 1000 * PROFIT);

    // The connection check still running at the close: the advert's success comes after it.
    paytest::StartAdverts(platform::AdsService::Showing::Earned);
    platform::Reachability::ForceReverification();
    Open(1000);
    ASSERT_NE(View(), nullptr);
    before = Money();
    View()->OnBtnAdx2();
    ASSERT_NE(View(), nullptr);
    Close();
    EXPECT_DOUBLE_EQ(Money(), before + 1000 * PROFIT);
    platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
    Seconds(3.0);
    EXPECT_GE(platform::AdsService::showRequests(), 1);
    EXPECT_DOUBLE_EQ(Money(), before + 1000 * PROFIT);
    EXPECT_EQ(closed, 2);
}

TEST_F(UIPopOfflineRewardTest, TheCapButtonOffersTheOfflineTimePackageAndStaysOpen) {
    Open(1000);
    ASSERT_NE(View(), nullptr);
    View()->OnBtnExpandMaxTime();
    Frames(1);
    EXPECT_EQ(Heard(EventName::UI::OpenUIPopPackage), 1);
    EXPECT_NE(View(), nullptr);
}

}  // namespace
