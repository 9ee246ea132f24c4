/*
 * Checks package slots of the shop as widgets: one under a discount, one reused for another row,
 * one that closes until a reset, and three that open a pass offer. A slot is generated under the
 * panel, bound to a row by OnEnter, drawn by OnRefresh and given back by OnExit, either through
 * the fixture's Slot helper or step by step. Results are read from the drawn nodes, the shop
 * record, the store's request count and a log of the game bus. The store is scripted before the
 * program starts, so a purchase has a product to find.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "core/time/TimeMan.h"
#include "game/shop/ShopScreenFixture.h"
#include "support/FakePayments.h"
#include "ui/UITool.h"
#include "ui/events/UIPopBuyEventPassState.h"
#include "ui/lobby/UIPopLvPassState.h"
#include "ui/rush/UIPopRushPassState.h"
#include "ui/shop/UISlotShopPackageDiscountPrice.h"
#include "ui/shop/UISlotShopPackageEventPass.h"
#include "ui/shop/UISlotShopPackageExperiment.h"
#include "ui/shop/UISlotShopPackageFactorySuper.h"
#include "ui/shop/UISlotShopPackageFree.h"
#include "ui/shop/UISlotShopPackageGoldRushPass.h"
#include "ui/shop/UISlotShopPackageLvPass.h"
#include "ui/shop/UISlotShopReward.h"
#include "ui/toggler/ActiveToggler.h"

using namespace shoptest;

namespace {

// Hears the game bus.
class GameEar : public Tessary::BaseGameSubState {
public:
    // Shared by the whole class and kept between tests, so SetUp must empty it.
    static inline std::vector<std::string> heard;
    // Keeps the name of the event and drops its parameter; the tests here just count names.
    void OnEvent(Tessary::EventMessage* msg) override { heard.push_back(msg->Msg); }
};

class PackageSlotsTest : public ShopScreenFixture {
protected:
    // A store that sells every in-app row, found by the program as it starts.
    void BeforeStart() override {
        // Built from the table, so that each in-app row has a product under its own key.
        std::vector<platform::StoreService::Product> products;
        for (const auto& [key, row] : Tables::InApp::datas())
            products.push_back({key, "Consumable", true, "$0.99", 0.99, "USD"});
        platform::StoreService::ScriptStore(std::move(products));
    }
    void SetUp() override {
        ShopScreenFixture::SetUp();
        // Emptied before the listener is added, so that events of an earlier test do not enter the
        // counts.
        GameEar::heard.clear();
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<GameEar>();
    }
    // Counts from the start of the test. The discount test buys three times and so expects 1, 2
    // and 3.
    static int Heard(const std::string& msg) {
        int n = 0;
        for (const std::string& m : GameEar::heard) n += m == msg ? 1 : 0;
        return n;
    }
};

// Makes three purchases with one package key: the twin from the slot's main button, the twin from
// the button in the discount branch, and the package itself without a discount.
TEST_F(PackageSlotsTest, ADiscountedPackageSellsItsTwinFromBothButtonsThenItselfOnceTheDiscountEnds) {
    const std::string package = "Shop_Main_Package_FactoryX2";
    const std::string twin = "Shop_Main_Package_Dis_FactoryX2";
    ShopRecord().packDiscount.StartDiscount(package, TimeMan::NowJs());
    // Fatal, because without a running discount the first tap would test the plain purchase.
    ASSERT_TRUE(ShopRecord().packDiscount.IsDiscounting(package));
    auto* slot = Slot<UI::UISlotShopPackageFactorySuper>(package);
    ASSERT_NE(slot, nullptr);
    // The widget shows the twin's prices.
    ASSERT_TRUE(ShownAt(*slot, "Discount"));
    EXPECT_EQ(TextAt(*slot, "Discount/Percent"), "50%");
    EXPECT_EQ(TextAt(*slot, "Discount/BtnBuy/Price"), Tables::Shop::Get(twin)->GetPrice());

    // Buying the twin counts as buying the package: the package's record goes with it.
    const auto forget = [&] {
        // Both records must go between purchases. Otherwise the twin's count would read 2 after
        // the second one, and the last part could not show that the twin stayed unbought.
        ShopRecord().RemoveRec(twin);
        ShopRecord().RemoveRec(package);
    };
    Tap(*slot, "BtnBuy");
    Frames(10);
    EXPECT_EQ(ShopRecord().GetBc(twin), 1) << Said();
    EXPECT_EQ(Heard("BuyFactoryPackage"), 1);
    TapAwayRewardPage();

    // The purchase ended the discount; a new one runs.
    forget();
    ShopRecord().packDiscount.StartDiscount(package, TimeMan::NowJs());
    // The second button, inside the discount branch, has to lead to the same twin as the main one
    // above.
    Tap(*slot, "Discount/BtnBuy");
    Frames(10);
    EXPECT_EQ(ShopRecord().GetBc(twin), 1) << Said();
    EXPECT_EQ(Heard("BuyFactoryPackage"), 2);
    TapAwayRewardPage();

    forget();
    ShopRecord().packDiscount.StopDiscount();
    // The slot was drawn with the discount, so it is left and entered again to be drawn from the
    // changed record.
    slot->OnExit();
    slot = Slot<UI::UISlotShopPackageFactorySuper>(package);
    EXPECT_FALSE(ShownAt(*slot, "Discount"));
    Tap(*slot, "BtnBuy");
    Frames(10);
    EXPECT_TRUE(ShopRecord().IsBought(package)) << Said();
    // Holds because forget removed the twin's record; a purchase of the twin here would bring it
    // back.
    EXPECT_FALSE(ShopRecord().IsBought(twin));
    EXPECT_EQ(Heard("BuyFactoryPackage"), 3);
    TapAwayRewardPage();
}

// Binds a slot to a row with four rewards, gives it back, and binds the next one to a row with
// two. The entries must be reused and not rebuilt.
TEST_F(PackageSlotsTest, ASlotReusedForARowWithFewerRewardsKeepsItsFirstEntriesAndDropsTheRest) {
    auto* slot = UI::UISlot::Generate<UI::UISlotShopPackageExperiment>("UISlotShopPackageExperiment",
                                                                      panel->transform());
    ASSERT_NE(slot, nullptr);
    slot->OnEnter("Shop_Event_Pass_GoldMine_PremiumPlus");  // four rewards
    slot->OnRefresh();
    ASSERT_EQ(slot->rewardSlots().size(), 4u);
    // Kept for comparing addresses later, and not read through after the slot has been given back.
    const UI::UISlotShopReward* first = slot->rewardSlots().front().get();
    // The slot must be given back before the next Generate, or there would be nothing to reuse.
    slot->OnExit();
    slot = UI::UISlot::Generate<UI::UISlotShopPackageExperiment>("UISlotShopPackageExperiment", panel->transform());
    slot->OnEnter("Shop_Main_Package_Experiment");  // two rewards
    slot->OnRefresh();
    ASSERT_EQ(slot->rewardSlots().size(), 2u);
    // The same address shows that the first entry survived the change of row.
    EXPECT_EQ(slot->rewardSlots().front().get(), first);
    Frames(1);
    const auto& rewards = Tables::Shop::Get("Shop_Main_Package_Experiment")->rInfos;
    // A reused entry could still carry the old reward or be switched off, so both are checked for
    // each one.
    for (size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(slot->rewardSlots()[i]->rInfo().key, rewards[i].key);
        EXPECT_TRUE(slot->rewardSlots()[i]->gameObject()->activeSelf());
    }
    // Two dropped entries left behind would make this five.
    EXPECT_EQ(slot->rewardHolder->childCount(), 3u);  // the two entries and the hidden template
}

// Takes the slot from Possible to Impossible and back, counting the impressions on the way.
TEST_F(PackageSlotsTest, AFreePackageTakenTodayWaitsClosedUntilTheResetAndThenSendsOneImpression) {
    const std::string key = "Shop_Event_Package_ADFree";
    auto* slot = UI::UISlot::Generate<UI::UISlotShopPackageFree>("UISlotShopPackageFree", panel->transform());
    ASSERT_NE(slot, nullptr);
    std::vector<std::string> impressions;
    // Set before the slot is entered, so that the first impression cannot be missed. Each call
    // adds one entry to the list.
    slot->SetImpressionHost([&impressions](const std::string& placement) { impressions.push_back(placement); });
    slot->OnEnter(key);
    slot->OnRefresh();
    Seconds(2.0);
    EXPECT_EQ(slot->state(), UI::UISlotShopPackageFree::State::Possible);
    // Still one after two seconds: an impression belongs to the opening and not to each frame.
    EXPECT_EQ(impressions.size(), 1u);
    EXPECT_FALSE(slot->toggleFree->_toggle);  // an advert package, not a free one

    // Written straight to the record, without a tap, so the slot has to notice the change by
    // itself within the next second.
    ShopRecord().Buy(key);
    Seconds(1.0);
    EXPECT_EQ(slot->state(), UI::UISlotShopPackageFree::State::Impossible);
    EXPECT_TRUE(ShownAt(*slot, "Closed"));
    EXPECT_FALSE(ShownAt(*slot, "BtnBuy/Noti/Dot"));
    // The expected text is made from the record's own remaining time in the two-unit form, then
    // set into the translated sentence.
    const std::string left = UITool::LeftTimeToTextTwoUnit(ShopRecord().GetLeftTimeToReset(key));
    EXPECT_EQ(TextAt(*slot, "Closed/LeftTime"),
              Tessary::StringFormat::Format(StringEx::ToLang("Lo_Shop_BuyLater"), left));

    // One second past a UTC midnight, which the slot must take as beyond the reset.
    clock->SetUtcNow(platform::DateTime(2026, 3, 2, 0, 0, 1, platform::DateTimeKind::Utc));
    Seconds(3.0);
    EXPECT_EQ(slot->state(), UI::UISlotShopPackageFree::State::Possible);
    // One from the first opening and one from the reopening, though three seconds have gone by.
    EXPECT_EQ(impressions.size(), 2u);
    // A value outside the handled states must throw and not be quietly accepted.
    EXPECT_THROW(slot->Transition(static_cast<UI::UISlotShopPackageFree::State>(7)), std::out_of_range);
}

// Opens three offers on top of each other, then checks that none of the taps reached the store.
TEST_F(PackageSlotsTest, PassSlotsOpenTheirPassOffersInsteadOfBuying) {
    auto* lv = Slot<UI::UISlotShopPackageLvPass>("Shop_Main_Package_LevelPass");
    Tap(*lv, "BtnBuy");
    auto* rush = Slot<UI::UISlotShopPackageGoldRushPass>("Shop_Main_Package_GoldRushPass", 400.0f);
    rush->OnBtnClick();
    auto* event = Slot<UI::UISlotShopPackageEventPass>("Shop_Event_Pass_GoldMine_Premium", -400.0f);
    event->OnBtnBody();
    Frames(2);
    // The offers are their own screens: each request reaches the lobby's popup table, and each offer stands open.
    const auto open = Popups();
    // The first two offers lie under the one opened last, so they are searched for by type among
    // all open popups.
    EXPECT_TRUE(std::any_of(open.begin(), open.end(),
                            [](const auto* p) { return dynamic_cast<const UIPopLvPassState*>(p) != nullptr; }));
    EXPECT_TRUE(std::any_of(open.begin(), open.end(),
                            [](const auto* p) { return dynamic_cast<const UIPopRushPassState*>(p) != nullptr; }));
    EXPECT_NE(Top<UIPopBuyEventPassState>(), nullptr) << Said();
    for (const char* key : {"Shop_Main_Package_LevelPass", "Shop_Main_Package_GoldRushPass"})
        EXPECT_FALSE(ShopRecord().IsBought(key)) << key;
    EXPECT_EQ(platform::StoreService::purchaseRequests(), 0);  // the store stands ready, and is not asked
}

}  // namespace
