/*
 * Checks the factory tab's column of shortcut buttons: when a button shows, what it displays and
 * what a tap on it sends. The fixture fetches the column from the built lobby, and the tests
 * change the user's data, cause a refresh by message, by direct call or by letting time pass, and
 * then read the button. Unlocks come before the refresh, because a locked shortcut is neither
 * shown nor updated.
 */
#include "ui/quick/UIQuickButtonContainer.h"

#include <gtest/gtest.h>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "game/lobby/LobbyTabFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Slider.h"
#include "ui/quick/UIGoldRush.h"
#include "ui/quick/UILvUpSwitch.h"
#include "ui/quick/UIPackageDiscount.h"
#include "ui/quick/UIQuickTruck.h"
#include "ui/tabs/UITabFactoryView.h"
#include "ui/text/UIText.h"
#include "ui/widget/UINoti.h"
#include "ui/toggler/ActiveToggler.h"
#include "core/time/TimeMan.h"
#include "userdata/Asset.h"
#include "userdata/PackageDiscount.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "world/SaleFactory.h"
#include "world/UnitManager.h"

using namespace lobbytest;

namespace {

// The factory tab's column as the shipped lobby builds it.
class UIQuickButtonsTest : public LobbyTabFixture {
protected:
    void SetUp() override {
        LobbyTabFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a lobby that was never built.
        if (HasFatalFailure()) return;
        auto* view = dynamic_cast<UITabFactoryView*>(UIManager::Instance()->GetLobbyTabView(2));
        ASSERT_NE(view, nullptr);
        column = view->quicks.get();
        ASSERT_NE(column, nullptr);
    }
    template <class T>
    T* Quick(QuickButtonType type) {
        // Null when the column has no button of this kind or when the button is of another class
        // than T.
        return column->Get<T>(type);
    }

    // Borrowed from the factory tab's view, which owns it.
    UIQuickButtonContainer* column = nullptr;
};

TEST_F(UIQuickButtonsTest, ANewPlayerSeesNoShortcutAndTheGoldRushStaysHiddenWhileLocked) {
    for (const auto& [type, quick] : column->quicks) EXPECT_FALSE(quick->IsShown()) << static_cast<int>(type);
    auto* rush = Quick<UIGoldRush>(QuickButtonType::GoldRush);
    ASSERT_NE(rush, nullptr);
    // Cards are at hand, so the lock is what keeps the button hidden and not an empty count.
    User::data()->asset()->Set(AssetKind::RushCard, 3);
    Tessary::UIStateManager::Send(EventName::UI::OnRefreshQuickButtons);
    EXPECT_FALSE(rush->IsShown());
    EXPECT_EQ(rush->txtRushCardCount->text(), "") << "a locked rush is not refreshed";
}

TEST_F(UIQuickButtonsTest, TheGoldRushCountsItsCardsAndDotsAFullHand) {
    Open(UnlockType::GoldRush);
    auto* rush = Quick<UIGoldRush>(QuickButtonType::GoldRush);
    User::data()->asset()->Set(AssetKind::RushCard, 3);
    Tessary::UIStateManager::Send(EventName::UI::OnRefreshGoldRushQuickButton);
    EXPECT_TRUE(rush->IsShown());
    EXPECT_EQ(rush->txtRushCardCount->text(), "3 / 5") << Said();
    // 3 of 5 cards give 3 / 5 = 0.6; the dot stays off until the hand is full at 5.
    EXPECT_FLOAT_EQ(rush->rushSlider->value(), 0.6f);
    EXPECT_FALSE(rush->noti->toggler->_toggle);
    User::data()->asset()->Set(AssetKind::RushCard, 5);
    // A direct call for one kind, where the step above went over the bus; both refresh the button.
    column->OnRefresh(QuickButtonType::GoldRush);
    EXPECT_TRUE(rush->noti->toggler->_toggle);
    Clear();
    rush->OnBtnMoveGoldRush();
    EXPECT_EQ(spy->Count(EventName::World::OnMoveRush), 1);
}

TEST_F(UIQuickButtonsTest, ThePackageDiscountGoesWithinASecondOfItsEnd) {
    auto* button = Quick<UIPackageDiscount>(QuickButtonType::PackageDiscount);
    ASSERT_NE(button, nullptr);
    UserData::PackageDiscount& discount = User::data()->shop()->packDiscount;
    ASSERT_FALSE(button->IsShown());
    const std::string package = "Shop_Main_Package_Lab";
    discount.StartDiscount(package, TimeMan::NowJs());
    // Slightly more than a second, so that a check made once a second falls inside the wait.
    Seconds(1.05);
    ASSERT_EQ(discount.GetState(), UserData::PackageDiscount::State::Discounting);
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(button->_pack, package);
    // The discounted product's name is the package name with Dis_ put before its last part.
    EXPECT_EQ(button->_discountPack, "Shop_Main_Package_Dis_Lab");
    EXPECT_FALSE(button->txtLeftTime->text().empty());
    discount.StopDiscount();
    Seconds(1.05);
    EXPECT_FALSE(button->IsShown());
}

TEST_F(UIQuickButtonsTest, TheTruckButtonStaysHiddenWhileTheTruckIsOnScreen) {
    auto* truck = Quick<UIQuickTruck>(QuickButtonType::Truck);
    ASSERT_NE(truck, nullptr);
    Tessary::UIStateManager::Send(EventName::UI::OnVisibleTruck);
    // A waiting truck would bring the button up, but the truck was announced as visible before,
    // and the button remembers that.
    Tessary::UIStateManager::Send(EventName::World::OnTruckWaitLoad);
    EXPECT_FALSE(truck->IsShown());
    Tessary::UIStateManager::Send(EventName::UI::OnInvisibleTruck);
    Tessary::UIStateManager::Send(EventName::World::OnTruckWaitLoad);
    EXPECT_TRUE(truck->IsShown());
    // Becoming visible hides a button that is already showing, without a further truck message.
    Tessary::UIStateManager::Send(EventName::UI::OnVisibleTruck);
    EXPECT_FALSE(truck->IsShown());
}

TEST_F(UIQuickButtonsTest, TheLevelUpSwitchFlipsTheSettingAndReadsAnUnknownOneAsOnce) {
    Open(UnlockType::FactoryLVMax);
    auto* button = Quick<UILvUpSwitch>(QuickButtonType::LvUpSwitch);
    ASSERT_NE(button, nullptr);
    auto config = User::data()->userConfig();
    // A known starting value, so that one tap must lead to xMax.
    config->lvUpState = UserData::LvUpType::x1;
    Clear();
    button->OnBtnLvUpType();
    // config refers to the same settings the button changes, so the new value is visible here
    // without fetching them again.
    EXPECT_EQ(config->lvUpState, UserData::LvUpType::xMax);
    EXPECT_TRUE(button->typeToggler->_toggle);
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(spy->Count(EventName::UI::OnToggleFacLvUpType), 1);
    // A stored value of neither kind: a warning, and the tap goes to xMax as from x1.
    config->lvUpState = static_cast<UserData::LvUpType>(5);
    button->OnBtnLvUpType();
    EXPECT_EQ(config->lvUpState, UserData::LvUpType::xMax);
    // At least one, so a warning logged more than once still passes.
    EXPECT_GE(Count("neither x1 nor xMax"), 1);
}

TEST_F(UIQuickButtonsTest, AskingForAKindTheColumnLacksLogsAndAnswersNone) {
    // A container built on its own holds no buttons, unlike the lobby's column.
    UIQuickButtonContainer empty;
    EXPECT_EQ(empty.Get<UIQuickTruck>(QuickButtonType::Truck), nullptr);
    EXPECT_GE(Count("No quick button of the kind Truck"), 1);
    // The gold rush button exists but is not a truck button, so the answer is null and not a
    // wrongly cast pointer.
    EXPECT_EQ(column->Get<UIQuickTruck>(QuickButtonType::GoldRush), nullptr) << "a button of another class";
}

}  // namespace
