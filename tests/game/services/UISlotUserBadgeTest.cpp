/*
 * Clicks user badges and watches what follows: a toast when the badge is locked, an offer of its
 * package when it is open but not owned, and nothing once it is owned. Toasts and interface events
 * are read from the lists kept by the reward test support, which outlive a single test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "support/FakeRewardNeighbours.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"
#include "ui/lobby/UISlotUserBadge.h"
#include "userdata/RewardEtc.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

class UISlotUserBadgeTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        User::Init();
        User::Open();
        Tessary::UIStateManager::Instance()->SetNextStateImmediately<rewardtest::HearingUI>();
        // Cleared last, so that entries left by an earlier test or by the start-up above do not
        // count.
        rewardtest::Toasts().clear();
        rewardtest::Heard().clear();
    }
    UISlotUserBadge* Badge(const std::string& key) {
        // A fresh object per badge, entered with the key as the shop screen's rows would not be
        // needed here.
        auto* row = platform::GameObject::Create(key)->AddComponent<UISlotUserBadge>();
        row->OnEnter(key);
        return row;
    }
    static bool PackageOffered() {
        const auto& heard = rewardtest::Heard();
        // Finds the event anywhere in the list, so other events around it do not matter.
        return std::find(heard.begin(), heard.end(), "ui:OpenUIPopPackage") != heard.end();
    }

    testsupport::TempHome home;
};

TEST_F(UISlotUserBadgeTest, ALockedBadgeAnswersNotFoundEvenWhenOwned) {
    // Granted directly, which makes the badge owned while it stays locked; the click below must
    // follow the lock.
    User::data()->rewardEtc()->AddVal(UserData::RewardEtc::_GetRewardTargetKey("Reward_ETC_FactoryEffectX3"), 1);
    UISlotUserBadge* badge = Badge("Badge_FactoryEffectX3");
    EXPECT_TRUE(badge->HasBadge());
    EXPECT_FALSE(badge->IsUnlock());
    badge->OnClickBtn();
    EXPECT_EQ(rewardtest::Toasts(), std::vector<std::string>{StringEx::ToLang("Lo_Toast_NotFound")});
    EXPECT_FALSE(PackageOffered());
}

TEST_F(UISlotUserBadgeTest, AnOpenBadgeOffersItsPackageUntilItIsBought) {
    UISlotUserBadge* badge = Badge("Badge_NoADS");
    EXPECT_FALSE(badge->HasBadge());
    ASSERT_TRUE(badge->IsUnlock());
    badge->OnClickBtn();
    EXPECT_TRUE(PackageOffered());

    // Drops the offer from the first click, which would otherwise be found again after the second.
    rewardtest::Heard().clear();
    User::data()->shop()->Buy("Shop_Main_Package_AdRemove");
    User::data()->rewardEtc()->AddVal(UserData::RewardEtc::_GetRewardTargetKey("Reward_ETC_NoADS"), 1);
    // Called after both the purchase and the reward are recorded, so the badge looks at the new
    // state.
    badge->OnRefresh();
    EXPECT_TRUE(badge->HasBadge());
    badge->OnClickBtn();
    EXPECT_FALSE(PackageOffered());
    EXPECT_TRUE(rewardtest::Toasts().empty());
}

}  // namespace
