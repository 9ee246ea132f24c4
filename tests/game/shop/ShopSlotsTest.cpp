/*
 * Drives single shop slots on the fixture's panel, with no shop tab around them, and checks what a
 * purchase does to balances, purchase records, popups and labels. A test takes a slot from the
 * pool, enters it with a product key, then either taps it or changes the record behind it and
 * refreshes. Counts and countdowns are checked against the shop record, which follows the
 * fixture's manual clock. A popup lies over the panel, so a reward page has to be tapped away
 * before the next slot can be tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "game/shop/ShopScreenFixture.h"
#include "kinds/FactoryType.h"
#include "tables/Managers.h"
#include "ui/UITool.h"
#include "ui/factory/UISlotManager.h"
#include "ui/shop/UIPopPurchaseConfirmState.h"
#include "ui/shop/UIPopPurchaseConfirmView.h"
#include "ui/shop/UIPopPurchaseDailyManagerState.h"
#include "ui/shop/UISlotShopDailyManager.h"
#include "ui/shop/UISlotShopGem.h"
#include "ui/shop/UISlotShopManagerGrade.h"
#include "ui/shop/UISlotShopMoney.h"
#include "ui/shop/UISlotShopPackageFree.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "userdata/Bigset.h"
#include "userdata/ManagerInfo.h"

using namespace shoptest;

namespace {

class ShopSlotsTest : public ShopScreenFixture {
protected:
    // Null says only that the topmost popup is no confirmation; one lying under another popup
    // reads as null too.
    static UIPopPurchaseConfirmState* Confirm() { return Top<UIPopPurchaseConfirmState>(); }
    static Tessary::BigNum Money() { return Data().bigset()->Get(BigsetKind::Money); }
};

// The money product costs 50 gems, so 100 pays for one purchase and 10 falls short. The balance of
// 10 then carries over to the advert and cash cases, where it must not move.
TEST_F(ShopSlotsTest, FreeAdvertAndCashProductsBuyAtOnceAndTheOthersAreConfirmedFirst) {
    // A gem-priced product asks first, showing what it grants; confirming pays, grants, closes and shows the reward.
    Hold(AssetKind::Gem, 100);
    auto* money = Slot<UI::UISlotShopMoney>("Shop_Main_Money_1");
    // Taken before the tap, because the check after the grant asks only that the money grew.
    const Tessary::BigNum before = Money();
    Tap(*money, "BtnBuy");
    UIPopPurchaseConfirmState* confirm = Confirm();
    ASSERT_NE(confirm, nullptr) << Said();
    // Opening the confirmation takes nothing; the gems go at its own button.
    EXPECT_EQ(Held(AssetKind::Gem), 100);
    EXPECT_EQ(TextAt(*confirm->View(), "Name"), StringEx::ToLang("Lo_Shop_Money"));
    EXPECT_EQ(TextAt(*confirm->View(), "Buy/BtnPurchase/Price/Asset/AssetPrice"), "50");
    Tap(*confirm->View(), "Buy/BtnPurchase");
    EXPECT_EQ(Confirm(), nullptr);
    EXPECT_EQ(Held(AssetKind::Gem), 50);
    EXPECT_GT(Money(), before);
    EXPECT_EQ(ShopRecord().GetBc("Shop_Main_Money_1"), 1);
    // Left open, the page would stay on top and take the next tap meant for the slot.
    TapAwayRewardPage();

    // Short of gems: the confirmation closes, the shortage is toasted and nothing is granted.
    Hold(AssetKind::Gem, 10);
    Tap(*money, "BtnBuy");
    ASSERT_NE(Confirm(), nullptr);
    Tap(*Confirm()->View(), "Buy/BtnPurchase");
    EXPECT_EQ(Confirm(), nullptr);
    EXPECT_TRUE(Toasted(StringEx::ToLang("Lo_Toast_GemLack"))) << Said();
    EXPECT_EQ(Held(AssetKind::Gem), 10);
    // Still the one purchase from above: a refused payment is not counted.
    EXPECT_EQ(ShopRecord().GetBc("Shop_Main_Money_1"), 1);
    money->OnExit();
    Seconds(4.0);  // the toast goes

    // A free draw is granted at the tap; an advert (none is ready) and a cash product (no store here) start their
    // payment without a confirmation and grant nothing.
    auto* free = Slot<UI::UISlotShopPackageFree>("Shop_Event_Package_Free");
    // Read first, so the check holds for whatever balance the player starts with.
    const int tickets = Held(AssetKind::EventGachaTicket);
    Tap(*free, "BtnBuy");
    EXPECT_TRUE(ShopRecord().IsBought("Shop_Event_Package_Free")) << Said();
    EXPECT_EQ(Held(AssetKind::EventGachaTicket), tickets + 1);
    EXPECT_EQ(Confirm(), nullptr);
    TapAwayRewardPage();
    free->OnExit();
    for (const char* key : {"Shop_Main_Gem_2", "Shop_Main_Gem_1"}) {
        auto* slot = Slot<UI::UISlotShopGem>(key);
        // The handler is called directly, so this step checks the start of the payment and not
        // whether a tap reaches the button.
        slot->OnBtnClick();
        Frames(2);
        EXPECT_EQ(Confirm(), nullptr) << key;
        EXPECT_EQ(Held(AssetKind::Gem), 10) << key;
        EXPECT_FALSE(ShopRecord().IsBought(key)) << key;
        slot->OnExit();
    }
}

TEST_F(ShopSlotsTest, TheConfirmationBuysTheProductTappedEvenWhenItsSlotIsReusedMeanwhile) {
    Hold(AssetKind::Gem, 500);
    auto* slot = Slot<UI::UISlotShopMoney>("Shop_Main_Money_1");
    Tap(*slot, "BtnBuy");
    ASSERT_NE(Confirm(), nullptr);
    // The shop rebuilds behind the popup: the pooled slot now shows another product.
    slot->OnExit();
    auto* again = Slot<UI::UISlotShopMoney>("Shop_Main_Money_2");
    // The test rests on the pool handing back the same object; with a different slot it would not
    // cover reuse at all.
    ASSERT_EQ(again, slot);
    Tap(*Confirm()->View(), "Buy/BtnPurchase");
    // The popup keeps the product it was opened for: Money_1 is counted once, Money_2 stays at 0,
    // and 500 gems less the price of 50 leave 450.
    EXPECT_EQ(ShopRecord().GetBc("Shop_Main_Money_1"), 1);
    EXPECT_EQ(ShopRecord().GetBc("Shop_Main_Money_2"), 0);
    EXPECT_EQ(again->productKey, "Shop_Main_Money_2");
    EXPECT_EQ(Held(AssetKind::Gem), 450);
}

TEST_F(ShopSlotsTest, ACoolTimeGemProductCountsItsPurchasesAndComesBackAtTheResetWithOneImpression) {
    const std::string key = "Shop_Main_Gem_1";  // an advert product: 5 a day, 600 s apart
    // Written straight to the record, with no slot or confirmation in between. Four of the five
    // daily purchases leave the 1/5 read below.
    for (int i = 0; i < 4; ++i) ShopRecord().Buy(key);
    auto* slot = UI::UISlot::Generate<UI::UISlotShopGem>("UISlotShopGem", panel->transform());
    ASSERT_NE(slot, nullptr);
    std::vector<std::string> impressions;
    // The host is set before OnEnter, so an impression sent on entry would be caught as well.
    // Slot<T>() enters the slot itself, which is why this one is generated by hand.
    slot->SetImpressionHost([&impressions](const std::string& placement) { impressions.push_back(placement); });
    slot->OnEnter(key);
    const std::string possible = StringEx::ToLang("Lo_Common_BuyPossible");
    EXPECT_EQ(TextAt(*slot, "BuyCount"), possible + "\n1/5");
    EXPECT_EQ(slot->GetState(), UI::UISlotShopGem::State::CoolTime);
    // False is the grey look, true the normal one.
    EXPECT_FALSE(slot->coolTimeGrayToggler->_toggle);
    // The cool time is shorter than the time to midnight, so it is what the slot counts down.
    Seconds(1.0);
    EXPECT_EQ(TextAt(*slot, "CoolTime"), UITool::LeftTimeToTextTwoUnit(ShopRecord().GetLeftCoolTime(key)));
    // An advert that cannot be watched yet must not be announced.
    EXPECT_TRUE(impressions.empty());

    // The fifth purchase reaches the limit. It falls within the cool time too, and the limit
    // decides the state.
    ShopRecord().Buy(key);
    slot->OnRefresh();
    EXPECT_EQ(slot->GetState(), UI::UISlotShopGem::State::Limited);
    EXPECT_EQ(TextAt(*slot, "BuyCount"), possible + "\n0/5");
    EXPECT_FALSE(slot->coolTimeGrayToggler->_toggle);
    // At the limit the count runs to the reset, past the cool time's end.
    clock->Advance(platform::TimeSpan::FromSeconds(700));
    // Advance moves the clock without running a frame, so the slot needs this second to redraw.
    // The 700 s passed are more than the 600 s cool time, which leaves only the reset to count to.
    Seconds(1.0);
    EXPECT_EQ(TextAt(*slot, "CoolTime"), UITool::LeftTimeToTextTwoUnit(ShopRecord().GetLeftTimeToReset(key)));
    EXPECT_EQ(slot->GetState(), UI::UISlotShopGem::State::Limited);

    // Midnight: buyable again, in the normal look, with one impression however many seconds go by.
    clock->SetUtcNow(platform::DateTime(2026, 3, 2, 0, 0, 1, platform::DateTimeKind::Utc));
    Seconds(3.0);
    EXPECT_EQ(slot->GetState(), UI::UISlotShopGem::State::Possible);
    EXPECT_TRUE(slot->coolTimeGrayToggler->_toggle);
    EXPECT_EQ(TextAt(*slot, "BuyCount"), possible + "\n5/5");
    // Comparing the whole list checks the number of impressions along with the placement.
    EXPECT_EQ(impressions, std::vector<std::string>{"SHOP_GEM_MAIN"});
}

TEST_F(ShopSlotsTest, WhenTheResetComesBeforeTheCoolTimeEndsTheSlotCountsToTheReset) {
    // Set before the purchase, so the 600 s cool time starts at 23:58 and would end at 00:08,
    // while midnight is only 120 s away.
    clock->SetUtcNow(platform::DateTime(2026, 3, 1, 23, 58, 0, platform::DateTimeKind::Utc));
    const std::string key = "Shop_Main_Gem_1";
    ShopRecord().Buy(key);
    auto* slot = Slot<UI::UISlotShopGem>(key);
    Seconds(1.0);
    const int reset = ShopRecord().GetLeftTimeToReset(key);
    // Guards the premise: about 119 s to the reset against about 599 s of cool time. Were it the
    // other way round, the label check would prove nothing.
    ASSERT_LT(reset, ShopRecord().GetLeftCoolTime(key));
    EXPECT_EQ(TextAt(*slot, "CoolTime"), UITool::LeftTimeToTextTwoUnit(reset));
}

TEST_F(ShopSlotsTest, PricesReadByTheCurrencyOfTheRow) {
    // An asset price paid in tickets reads as held over needed: 3 held for a price of 1 gives 3/1.
    Hold(AssetKind::GachaTicket, 3);
    struct Case {
        const char* key;
        const char* look;
        std::string text;
    };
    // No store here, so a cash product shows its own figure.
    const Case cases[] = {
        {"Shop_Main_Gem_2", "Cash/CashPrice", "0.99"},
        {"Shop_Main_Gacha_Ticket_1", "Asset/AssetPrice", "3/1"},
        {"Shop_Main_Gacha_1", "Asset/AssetPrice", "30"},
        {"Shop_Main_Gacha_Tutorial_Free", "Free/FreeText", StringEx::ToLang("Lo_Free")},
    };
    for (const Case& c : cases) {
        const Tessary::Table::TableShopData* row = Tables::Shop::Get(c.key);
        ASSERT_NE(row, nullptr);
        // The rows name different templates, so one loop takes them all as UISlotShop.
        auto* slot = UI::UISlot::Generate<UI::UISlotShop>(row->prefabName(), panel->transform());
        ASSERT_NE(slot, nullptr) << c.key;
        slot->OnEnter(c.key);
        slot->OnRefresh();
        const std::string path = std::string("BtnBuy/Price/") + c.look;
        EXPECT_TRUE(ShownAt(*slot, path)) << c.key;
        EXPECT_EQ(TextAt(*slot, path), c.text) << c.key;
        for (const char* other : {"Ads", "Cash", "Asset", "Free"}) {
            // A match at position 0 means the look starts with this name. For "Cash/CashPrice"
            // that skips "Cash" and leaves "Ads", "Asset" and "Free" to be checked as hidden.
            if (std::string(c.look).rfind(other, 0) == 0) continue;
            EXPECT_FALSE(ShownAt(*slot, std::string("BtnBuy/Price/") + other)) << c.key << " " << other;
        }
        slot->OnExit();
    }
}

TEST_F(ShopSlotsTest, AUsedFreeDrawShowsTheTimeUntilTheNextAndNoDot) {
    auto* slot = UI::UISlot::Generate<UI::UISlotShopManagerGrade>("UISlotShopManagerGrade", panel->transform());
    ASSERT_NE(slot, nullptr);
    // The sub key names the free draw that goes with the paid product; it is set first, so it is
    // in place when OnEnter runs.
    slot->SetSubKey("Shop_Main_Gacha_Ads_1");
    slot->OnEnter("Shop_Main_Gacha_2");
    EXPECT_TRUE(slot->toggler->_toggle);
    // While the free draw waits only its button shows under the box, not the time to the next one as well.
    Seconds(1.0);
    EXPECT_TRUE(ShownAt(*slot, "FreeDraw"));
    EXPECT_FALSE(ShownAt(*slot, "FreeLeftTime"));
    // Three draws use up the free ones, after which the slot counts to the reset of the sub key,
    // not of the product it was entered with.
    for (int i = 0; i < 3; ++i) ShopRecord().Buy("Shop_Main_Gacha_Ads_1");
    slot->OnRefresh();
    Seconds(1.0);
    EXPECT_FALSE(slot->toggler->_toggle);
    EXPECT_FALSE(ShownAt(*slot, "FreeDraw"));
    EXPECT_TRUE(ShownAt(*slot, "FreeLeftTime"));
    const std::string left = UITool::LeftTimeToTextTwoUnit(ShopRecord().GetLeftTimeToReset("Shop_Main_Gacha_Ads_1"));
    EXPECT_EQ(TextAt(*slot, "FreeLeftTime"), Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_UntilFree"), left));
}

TEST_F(ShopSlotsTest, ADailyManagerThePlayerCannotPayIsGreyAndToastsInsteadOfOpening) {
    const std::string manKey = OfferedManager();
    ASSERT_FALSE(manKey.empty());
    Hold(AssetKind::GoldHammer, 0);
    auto* slot = UI::UISlot::Generate<UI::UISlotShopDailyManager>("UISlotShopDailyManager", panel->transform());
    ASSERT_NE(slot, nullptr);
    slot->OnEnter(WorldType::Main, manKey);
    EXPECT_FALSE(slot->grayToggler->_toggle);
    EXPECT_EQ(TextAt(*slot, "Price"), std::to_string(slot->Price()));
    EXPECT_EQ(TextAt(*slot, "Card/Name"), Tables::Managers::GetManagerName(manKey));
    slot->slotManager->OnBtnSlot();
    Frames(2);
    EXPECT_TRUE(Toasted(StringEx::ToLang("Lo_Toast_WealthLack")));
    EXPECT_EQ(Top<UIPopPurchaseDailyManagerState>(), nullptr);

    // Exactly the price has to be enough, which tests the boundary and not just a rich player.
    Hold(AssetKind::GoldHammer, slot->Price());
    slot->OnRefresh();
    Seconds(4.0);  // the toast goes
    EXPECT_TRUE(slot->grayToggler->_toggle);
    Tap(*slot, "Card");
    EXPECT_NE(Top<UIPopPurchaseDailyManagerState>(), nullptr) << Said();
}

}  // namespace


