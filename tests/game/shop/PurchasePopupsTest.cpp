/*
 * Runs the purchase popups for the daily manager, the quick buy and the confirmation through their
 * accepting and refusing paths. Hold sets a balance next to a price limit, the popup is opened by
 * event or by a tap on a slot, and the balances, the open popup and the callbacks are compared
 * after the buttons are pressed. Expected prices come from the same rule functions the game uses,
 * so a change in the tables moves both sides. Some tests also check that the counters at the top
 * are raised while a popup is open and lowered after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Text/StringEx.h"
#include "flow/PopupRequest.h"
#include "game/shop/ShopScreenFixture.h"
#include "kinds/FactoryType.h"
#include "platform/ui/Canvas.h"
#include "rules/Logic_DailyShop.h"
#include "rules/Logic_EasyBuy.h"
#include "rules/Logic_Rush.h"
#include "tables/Managers.h"
#include "tables/TableManagersData.h"
#include "ui/lobby/UIPopPurchaseGoodsState.h"
#include "ui/lobby/UIPopPurchaseGoodsView.h"
#include "ui/progression/UIContinueGachaButton.h"
#include "ui/shop/UIPopPurchaseConfirmState.h"
#include "ui/shop/UIPopPurchaseConfirmView.h"
#include "ui/shop/UIPopPurchaseDailyManagerState.h"
#include "ui/shop/UIPopPurchaseDailyManagerView.h"
#include "ui/shop/UISlotShopDailyManager.h"
#include "ui/shop/UISlotShopManagerGrade.h"
#include "ui/toggler/GrayToggler.h"
#include "userdata/Bigset.h"
#include "userdata/ManagerInfo.h"

using namespace shoptest;

namespace {

class PurchasePopupsTest : public ShopScreenFixture {
protected:
    // The counter named must have a Canvas on its own object, as its sorting layer is read
    // directly.
    static std::string Layer(const char* counter) {
        return Counter(counter).object()->GetComponent<platform::Canvas>()->sortingLayerName();
    }
    // For balances kept as big numbers; the other assets are read through Held.
    static Tessary::BigNum Balance(BigsetKind kind) { return Data().bigset()->Get(kind); }
};

// Follows the chosen amount from its lower to its upper limit, buys, and then checks that the slot
// behind the popup shows the raised price.
TEST_F(PurchasePopupsTest, TheDailyOfferPicksOneToWhatTheHoldingPaysAndBuyingRaisesTheNextPrice) {
    const std::string manKey = OfferedManager();
    // The price of three cards with none bought so far, which is the state the test starts in.
    const int three = Logic_DailyShop::GetDaliyManagerPrice(manKey, 0, 3);
    // One over the truncated price of three, so that the holding pays for three and not four.
    Hold(AssetKind::GoldHammer, three + 1);
    auto* slot = UI::UISlot::Generate<UI::UISlotShopDailyManager>("UISlotShopDailyManager", panel->transform());
    slot->OnEnter(WorldType::Main, manKey);
    // Read before the purchase, to be compared with the price after it.
    const int firstPrice = slot->Price();
    Tap(*slot, "Card");
    auto* offer = Top<UIPopPurchaseDailyManagerState>();
    ASSERT_NE(offer, nullptr) << Said();
    UIPopPurchaseDailyManagerView* view = offer->View();
    EXPECT_EQ(TextAt(*view, "Name"), Tables::Managers::GetManagerName(manKey));
    EXPECT_EQ(TextAt(*view, "Amount"), StringEx::ToX(1));
    // One is the lower limit, so taking one away changes nothing.
    Tap(*view, "BtnSub");
    EXPECT_EQ(offer->Model()->amount, 1);
    // Five steps up from 1 would give 6; the amount must stop at 3, the most the holding pays for.
    for (int i = 0; i < 5; ++i) Tap(*view, "BtnAdd");
    EXPECT_EQ(offer->Model()->amount, 3);
    EXPECT_EQ(TextAt(*view, "BtnPurchase/Price"), std::to_string(three));

    const int cardsBefore = Data().manInfo()->GetCount(manKey);
    Tap(*view, "BtnPurchase");
    EXPECT_EQ(Top<UIPopPurchaseDailyManagerState>(), nullptr);
    // The holding was the price plus one, so exactly one is left if the price shown was the price
    // taken.
    EXPECT_EQ(Held(AssetKind::GoldHammer), 1);
    EXPECT_EQ(ShopRecord().GetDailyBc(WorldType::Main, manKey), 3);
    // Checked as a rise and not as an exact number.
    EXPECT_GT(Data().manInfo()->GetCount(manKey), cardsBefore);
    // The slot redrew with the price after three cards.
    EXPECT_GT(slot->Price(), firstPrice);
    EXPECT_EQ(TextAt(*slot, "Price"), std::to_string(slot->Price()));
    EXPECT_FALSE(slot->grayToggler->_toggle);
}

// With nothing held the amount must not fall below one, and the purchase is refused without
// closing the popup.
TEST_F(PurchasePopupsTest, TheDailyOfferThatCannotPayOneCardStaysAtOneAndToasts) {
    const std::string manKey = OfferedManager();
    Hold(AssetKind::GoldHammer, 0);
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseDailyManager,
                             UIPopPurchaseDailyManagerParam::Create(manKey));
    Frames(2);
    auto* offer = Top<UIPopPurchaseDailyManagerState>();
    ASSERT_NE(offer, nullptr);
    Tap(*offer->View(), "BtnAdd");
    EXPECT_EQ(offer->Model()->amount, 1);
    Tap(*offer->View(), "BtnPurchase");
    EXPECT_TRUE(Toasted(StringEx::ToLang("Lo_Toast_WealthLack")));
    // The same pointer as before, so the popup stayed open and was not opened again.
    EXPECT_EQ(Top<UIPopPurchaseDailyManagerState>(), offer);
    EXPECT_EQ(ShopRecord().GetDailyBc(WorldType::Main, manKey), 0);
}

// Runs two currencies through one path: the gems are spent, the lack is credited, and the caller's
// action runs once.
TEST_F(PurchasePopupsTest, QuickBuyAddsExactlyTheLackTakesTheGemsAndFinishesThePurchase) {
    // One round of the test: the currency that is short, the action that sets its gem price, where
    // it is spent, and how much is missing.
    struct Case {
        CurrencyType currency;
        EasyBuyAction action;
        Contents contents;
        Tessary::BigNum lack;
    };
    const Case cases[] = {
        {CurrencyType::Money, EasyBuyAction::BuyFactory, Contents::FactoryPurchase, Tessary::BigNum(12345)},
        {CurrencyType::LabPoint, EasyBuyAction::BuyResearchPoint, Contents::BuyLabPoint, Tessary::BigNum(7)},
    };
    for (const Case& c : cases) {
        const int cost = Logic_EasyBuy::GetGemCostToCurType(c.action, c.lack, WorldType::Main);
        // Exactly the price, so that zero gems afterwards proves the full cost was taken and no
        // more was needed.
        Hold(AssetKind::Gem, cost);
        // Both balances are set anew in each round, so the second does not build on the first.
        Data().bigset()->Set(BigsetKind::Money, Tessary::BigNum(100));
        Hold(AssetKind::LabPoint, 3);
        int yes = 0;
        (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseGoods,
                                 UIPopPurchaseGoodsParam::Create(c.currency, c.lack, [&yes] { ++yes; }, c.contents,
                                                                 c.action, WorldType::Main));
        Frames(2);
        auto* goods = Top<UIPopPurchaseGoodsState>();
        ASSERT_NE(goods, nullptr) << Said();
        UIPopPurchaseGoodsView* view = goods->View();
        EXPECT_EQ(TextAt(*view, "Title"), Logic_EasyBuy::GetTitleText(c.action));
        EXPECT_EQ(TextAt(*view, "Desc"), Logic_EasyBuy::GetDescText(c.currency, c.action));
        EXPECT_EQ(TextAt(*view, "LackCost"), Logic_EasyBuy::GetLackPriceText(c.currency, c.lack));
        EXPECT_EQ(TextAt(*view, "BtnYes/GemCost"), std::to_string(cost));
        Tap(*view, "BtnYes");
        EXPECT_EQ(yes, 1);
        EXPECT_EQ(Held(AssetKind::Gem), 0);
        EXPECT_EQ(Top<UIPopPurchaseGoodsState>(), nullptr);
        // The world earns meanwhile, a little.
        if (c.currency == CurrencyType::Money) {
            // Money can grow while frames run, so a range is checked. From 100 with a lack of
            // 12345 it must be at least 12445 and below 24790, which would mean the lack was added
            // twice. Lab points are compared exactly: 3 + 7 = 10.
            EXPECT_GE(Balance(BigsetKind::Money), Tessary::BigNum(100) + c.lack);
            EXPECT_LT(Balance(BigsetKind::Money), Tessary::BigNum(100) + c.lack + c.lack);
        }
        else
            EXPECT_EQ(Held(AssetKind::LabPoint), 10);
    }
}

// Holds one gem too few, tries to buy, then declines; neither button may run the caller's action.
TEST_F(PurchasePopupsTest, QuickBuyShortOfGemsToastsAndStaysOpenWithNothingMoved) {
    const Tessary::BigNum lack(5000);
    const int cost = Logic_EasyBuy::GetGemCostToCurType(EasyBuyAction::BuyStaffSlot, lack, WorldType::Main);
    // Keeps the balance set on the next line from being negative.
    ASSERT_GT(cost, 0);
    Hold(AssetKind::Gem, cost - 1);
    const Tessary::BigNum money = Balance(BigsetKind::Money);
    int yes = 0;
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseGoods,
                             UIPopPurchaseGoodsParam::Create(CurrencyType::Money, lack, [&yes] { ++yes; },
                                                             Contents::StaffSlot, EasyBuyAction::BuyStaffSlot,
                                                             WorldType::Main));
    Frames(2);
    auto* goods = Top<UIPopPurchaseGoodsState>();
    ASSERT_NE(goods, nullptr);
    // The short currency and the gems are raised over the shade, the level is not.
    EXPECT_EQ(Layer("TopMoney"), "UI_1");
    EXPECT_EQ(Layer("TopGem"), "UI_1");
    EXPECT_EQ(Layer("TopUserLv"), "UI_0");
    Tap(*goods->View(), "BtnYes");
    EXPECT_TRUE(Toasted(StringEx::ToLang("Lo_Toast_GemLack")));
    EXPECT_EQ(Top<UIPopPurchaseGoodsState>(), goods);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(Held(AssetKind::Gem), cost - 1);
    // Leaves room for what the world earns meanwhile, but fails if the 5000 were credited.
    EXPECT_LT(Balance(BigsetKind::Money), money + lack);
    Seconds(4.0);  // the toast goes
    Tap(*goods->View(), "BtnNo");
    EXPECT_EQ(Top<UIPopPurchaseGoodsState>(), nullptr);
    // Closing the popup must put the raised counter back on its usual layer.
    EXPECT_EQ(Layer("TopGem"), "UI_0");
    EXPECT_EQ(yes, 0);
}

// Checks the layout chosen for a manager slot, the price on its button, and the order of action
// and closing.
TEST_F(PurchasePopupsTest, TheSeatConfirmationShowsTheNextSeatsGemPriceAndRunsItsActionBeforeClosing) {
    // Starts false and is set from inside the action, so true shows two things: the action ran,
    // and the popup was still open at that moment.
    bool openWhileRunning = false;
    auto* param = UIPopPurchaseConfirmParam::Create(PurchaseConfirmType::ManagerSlot, "", Tessary::BigNum(0));
    param->OnConfirmCallback(Tessary::UI::PopupCallback::Handler(
        [&openWhileRunning] { openWhileRunning = Top<UIPopPurchaseConfirmState>() != nullptr; }));
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseConfirm, param);
    Frames(2);
    auto* confirm = Top<UIPopPurchaseConfirmState>();
    ASSERT_NE(confirm, nullptr) << Said();
    UIPopPurchaseConfirmView* view = confirm->View();
    EXPECT_EQ(TextAt(*view, "Name"), StringEx::ToLang("Lo_RushManagerSlot"));
    EXPECT_TRUE(ShownAt(*view, "Layouts/ManagerSlot"));
    EXPECT_FALSE(ShownAt(*view, "Layouts/Product"));
    // The label has to show the rule's price for the next slot to be bought, not the zero handed
    // to the parameter.
    const int price = Logic_Rush::GoldRush::GetSlotGemCost(Logic_Rush::GoldRush::GetCurPurchaseSlotIdx());
    EXPECT_EQ(TextAt(*view, "Buy/BtnPurchase/Price/Asset/AssetPrice"), std::to_string(price));
    EXPECT_EQ(Layer("TopGem"), "UI_1");
    Tap(*view, "Buy/BtnPurchase");
    EXPECT_TRUE(openWhileRunning);
    EXPECT_EQ(Top<UIPopPurchaseConfirmState>(), nullptr);
    EXPECT_EQ(Layer("TopGem"), "UI_0");
}

// Opens the same product twice, first with gems for one draw and then with gems for many, and
// compares the buttons offered.
TEST_F(PurchasePopupsTest, AGachaProductIsConfirmedWithItsBuyAgainButtonsInsteadOfAPrice) {
    auto* slot = Slot<UI::UISlotShopManagerGrade>("Shop_Main_Gacha_1");  // 30 gems a draw
    const auto open = [&] {
        Tap(*slot, "BtnBuy");
        auto* confirm = Top<UIPopPurchaseConfirmState>();
        // An EXPECT, because a fatal gtest assertion returns without a value and cannot stand in a
        // lambda that returns one. The caller asserts on the pointer instead.
        EXPECT_NE(confirm, nullptr) << Said();
        return confirm;
    };
    // Enough for one draw at 30 but not for two at 60.
    Hold(AssetKind::Gem, 45);
    UIPopPurchaseConfirmState* confirm = open();
    ASSERT_NE(confirm, nullptr);
    UIPopPurchaseConfirmView* view = confirm->View();
    EXPECT_FALSE(ShownAt(*view, "Buy/BtnPurchase"));
    EXPECT_TRUE(ShownAt(*view, "Gacha/BtnOnce"));
    EXPECT_EQ(TextAt(*view, "Gacha/BtnOnce/Count"), "30");
    // One draw is all the gems pay for: no several-draw offer.
    EXPECT_FALSE(ShownAt(*view, "Gacha/BtnMultiple"));
    Tap(*view, "BtnClose");
    // The first popup must be gone, or the next look at the top could find it again with its old
    // buttons.
    ASSERT_EQ(Top<UIPopPurchaseConfirmState>(), nullptr);

    // 750 gems, enough for 25 draws, which has to be no fewer than the largest several-draw offer.
    Hold(AssetKind::Gem, 25 * 30);
    confirm = open();
    ASSERT_NE(confirm, nullptr);
    view = confirm->View();
    ASSERT_TRUE(ShownAt(*view, "Gacha/BtnMultiple"));
    EXPECT_EQ(TextAt(*view, "Gacha/BtnMultiple/Count"), std::to_string(UIContinueGachaButton::maxMultipleCount() * 30));
    // Buying again closes the confirmation first, then draws and pays.
    Tap(*view, "Gacha/BtnMultiple");
    EXPECT_EQ(Top<UIPopPurchaseConfirmState>(), nullptr);
    // The rest follows from the button's maximum: a maximum of 10, for example, would cost 300 and
    // leave 450.
    EXPECT_EQ(Held(AssetKind::Gem), (25 - UIContinueGachaButton::maxMultipleCount()) * 30) << Said();
}

}  // namespace
