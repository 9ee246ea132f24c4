/*
 * Drives the package popup and the level pass popup through the popup request path and checks what
 * they draw, what they buy and when they close. The store is scripted before the program starts;
 * SetUp then adds one listener to the game bus and one to the UI bus, and the tests read those
 * logs afterwards. A test opens a popup by event, lets frames run, taps nodes by path, then
 * compares the shop record, the logs and the topmost popup. The level pass fixture derives from
 * the package fixture, so it inherits the scripted store and both logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/PopupCallback.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/time/TimeMan.h"
#include "flow/PopupRequest.h"
#include "game/rules/RuleBusLog.h"
#include "game/shop/ShopScreenFixture.h"
#include "support/FakePayments.h"
#include "platform/sdk/StoreService.h"
#include "tables/LevelPass.h"
#include "ui/UITool.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/events/UISlotLvPass.h"
#include "ui/lobby/UIPopLvPassState.h"
#include "ui/progression/UIPopOpenRewardResultState.h"
#include "ui/lobby/UIPopLvPassView.h"
#include "ui/lobby/UIPopPackageState.h"
#include "ui/lobby/UIPopPackageView.h"
#include "ui/shop/UISlotShopRewardPackage.h"
#include "userdata/Pass.h"
#include "userdata/UserInfo.h"

using namespace shoptest;

namespace {

// Added to the state manager by type, so the tests hold no instance of it and reach what it heard
// through the class itself.
class GameBusEar : public Tessary::BaseGameSubState {
public:
    // Static, and so kept from one test to the next; SetUp empties it so that a count starts at
    // zero.
    static inline std::vector<std::string> heard;
    void OnEvent(Tessary::EventMessage* msg) override { heard.push_back(msg->Msg); }
};

class PackagePopupsTest : public ShopScreenFixture {
protected:
    // A store that sells every in-app row, found by the program as it starts.
    void BeforeStart() override {
        // One product for each row of the in-app table, under the row's own key. A row added to
        // the table is therefore on sale here without a change to this list.
        std::vector<platform::StoreService::Product> products;
        for (const auto& [key, row] : Tables::InApp::datas())
            products.push_back({key, "Consumable", true, "$0.99", 0.99, "USD"});
        platform::StoreService::ScriptStore(std::move(products));
    }
    // The base set-up has to come first, as the listeners are added to managers of the running
    // program. The log is emptied before the listener joins, so no event of this test is lost.
    void SetUp() override {
        ShopScreenFixture::SetUp();
        GameBusEar::heard.clear();
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<GameBusEar>();
        // The log is reached through this raw pointer and is not deleted here.
        ui = testsupport::RuleUIBusLog::Add();
    }
    // Opens the popup by event and gives it three frames to appear. The close handler is put on
    // the parameter before the request is sent. The result is null when the popup is not on top,
    // so callers assert on it before they use the view.
    UIPopPackageView* OpenPackage(const std::string& key, Tessary::UI::PopupCallback::Handler onClose = nullptr) {
        UIPopPackageParam* param = UIPopPackageParam::Create(key);
        if (onClose) param->OnCloseCallback(Tessary::UI::PopupCallback(std::move(onClose)));
        (void)PopupRequest::Open(EventName::UI::OpenUIPopPackage, param);
        Frames(3);
        auto* state = Top<UIPopPackageState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Counts exact matches since SetUp, not since the last call, so a test compares it with a
    // running total.
    static int GameHeard(const std::string& msg) {
        return static_cast<int>(std::count(GameBusEar::heard.begin(), GameBusEar::heard.end(), msg));
    }
    // The string each "OnPurchasePackage" carried.
    std::vector<std::string> PackagesBought() const {
        std::vector<std::string> keys;
        for (size_t i = 0; i < ui->names.size(); ++i) {
            std::string key;
            // names and params run in parallel: index i is the same event in both. An event whose
            // parameter is no string is skipped.
            if (ui->names[i] == EventName::UI::OnPurchasePackage && Tessary::TryCast(ui->params[i], key))
                keys.push_back(key);
        }
        // The order of purchase is kept. Comparing with a one-element list thus checks both that a
        // single purchase was announced and which key it named.
        return keys;
    }
    // Gives the text of each slot in slot order and passes over null references, so the list can
    // be shorter than rewardSlots. Check the slot count separately where it matters.
    static std::vector<std::string> RewardTexts(const UIPopPackageView& view) {
        std::vector<std::string> texts;
        for (const auto& ref : view.rewardSlots)
            if (const UI::UISlotShopRewardPackage* entry = ref.get())
                texts.push_back(testsupport::ScreenProbe::Of(*entry->gameObject()).Text());
        return texts;
    }

    // Null until SetUp has run.
    testsupport::RuleUIBusLog* ui = nullptr;
};

// The popup is opened under the package's key throughout. Layout, name and rewards must come from
// that row, while the prices and the purchase come from the twin's row.
TEST_F(PackagePopupsTest, ADiscountedPackageShowsTheTwinsPricesWithItsOwnRewardsAndBuysTheTwin) {
    const std::string package = "Shop_Main_Package_FactoryX2";
    const std::string twin = "Shop_Main_Package_Dis_FactoryX2";
    // The discount starts before the popup opens, so the first drawing already has to show it.
    ShopRecord().packDiscount.StartDiscount(package, TimeMan::NowJs());
    UIPopPackageView* view = OpenPackage(package);
    ASSERT_NE(view, nullptr) << Said();
    const auto* row = Tables::Shop::Get(package);
    const auto* twinRow = Tables::Shop::Get(twin);
    // The package's own layout, named by its row.
    EXPECT_EQ(view->Model->Param()->popupName, row->popupPrefabName());
    EXPECT_EQ(TextAt(*view, "Name"), StringEx::ToLang(row->nameKey()));
    // Fatal, because the texts read below all sit under this branch. The plain and the discounted
    // branch must not show together.
    ASSERT_TRUE(ShownAt(*view, "Discount"));
    EXPECT_FALSE(ShownAt(*view, "Plain"));
    EXPECT_EQ(TextAt(*view, "Discount/BtnPurchase/Price"), twinRow->GetPrice());
    EXPECT_EQ(TextAt(*view, "Discount/PriceBefore"), twinRow->GetPriceBefore());
    EXPECT_EQ(TextAt(*view, "Discount/Percent"), "50% " + StringEx::ToLang("Lo_Sale") + "!");
    // Checked on its own because two empty strings would also pass the comparison that follows.
    EXPECT_FALSE(TextAt(*view, "Discount/LeftTime").empty());
    EXPECT_EQ(TextAt(*view, "Discount/LeftTime"), UITool::LeftTimeToText(ShopRecord().packDiscount.GetDiscountLeftSec()));
    // The factory package's perk reads by its name alone.
    ASSERT_EQ(view->rewardSlots.size(), row->rInfos.size());
    EXPECT_EQ(RewardTexts(*view), std::vector<std::string>{row->rInfos.front().GetName()});

    Tap(*view, "Discount/BtnPurchase");
    Frames(10);
    EXPECT_EQ(Top<UIPopPackageState>(), nullptr);
    // The count is read under the twin's key: one purchase, booked on the discounted row.
    EXPECT_EQ(ShopRecord().GetBc(twin), 1) << Said();
    EXPECT_EQ(GameHeard(EventName::World::BuyFactoryPackage), 1);
    EXPECT_EQ(PackagesBought(), std::vector<std::string>{twin});
    TapAwayRewardPage();
}

// Starts with a discounted popup on screen and takes the discount away under it; the same view
// must redraw without being opened again.
TEST_F(PackagePopupsTest, ADiscountEndingWhileOpenRedrawsTheOfferAtThePackagesOwnPrice) {
    const std::string package = "Shop_Main_Package_Lab";
    ShopRecord().packDiscount.StartDiscount(package, TimeMan::NowJs());
    UIPopPackageView* view = OpenPackage(package);
    ASSERT_NE(view, nullptr) << Said();
    ASSERT_TRUE(view->showsDiscount());
    // The record changes before the event goes out, so that a redraw set off by the event already
    // finds the discount ended.
    ShopRecord().packDiscount.StopDiscount();
    Tessary::UIStateManager::Send(EventName::UI::OnStopPackageDiscount);
    Frames(2);
    EXPECT_FALSE(view->showsDiscount());
    EXPECT_FALSE(ShownAt(*view, "Discount"));
    ASSERT_TRUE(ShownAt(*view, "Plain"));
    EXPECT_EQ(TextAt(*view, "Plain/BtnPurchase/Price"), Tables::Shop::Get(package)->GetPrice());
    // The package itself is bought, as the price says.
    Tap(*view, "Plain/BtnPurchase");
    Frames(10);
    EXPECT_TRUE(ShopRecord().IsBought(package)) << Said();
    // Had the popup kept the twin as its product after the redraw, this record would exist and the
    // one above would not.
    EXPECT_FALSE(ShopRecord().IsBought("Shop_Main_Package_Dis_Lab"));
    EXPECT_EQ(PackagesBought(), std::vector<std::string>{package});
    TapAwayRewardPage();
}

// One counter follows both ways of closing: 0, then 1 after the plain close, still 1 while the
// rewards of the second purchase are on screen, and 2 once the result popup is closed.
TEST_F(PackagePopupsTest, TheOpenersCloseActionRunsOnceOnAPlainCloseOrAfterTheRewardScreen) {
    int closed = 0;
    UIPopPackageView* view = OpenPackage("Shop_Main_Package_Special_1", [&] { ++closed; });
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_EQ(view->Model->Param()->popupName, "UIPopSpecialPackage");
    // Other packages show the name and the amount of each reward.
    const auto* row = Tables::Shop::Get("Shop_Main_Package_Special_1");
    // Fatal, since the next line takes the first text of the list.
    ASSERT_EQ(view->rewardSlots.size(), 2u);
    EXPECT_EQ(RewardTexts(*view).front(), row->rInfos.front().GetName() + " " + row->rInfos.front().ToAmount());
    Tap(*view, "BtnClose");
    Frames(5);
    EXPECT_EQ(Top<UIPopPackageState>(), nullptr);
    EXPECT_EQ(closed, 1);

    view = OpenPackage("Shop_Main_Package_AdRemove", [&] { ++closed; });
    ASSERT_NE(view, nullptr);
    Tap(*view, "Plain/BtnPurchase");
    Frames(10);
    EXPECT_EQ(Top<UIPopPackageState>(), nullptr);
    EXPECT_TRUE(ShopRecord().IsBought("Shop_Main_Package_AdRemove")) << Said();
    EXPECT_EQ(closed, 1) << "the reward screen still stands";
    // One page a reward, then the result of both, whose close ends the reward screen.
    for (int i = 0; i < 4 && (Seconds(1.0), Top<UIPopRewardPageState>() != nullptr); ++i)
        Tap(*Top<UIPopRewardPageState>()->View(), "BtnNext");
    // The loop above lets a second pass before each look and stops as soon as no reward page is on
    // top. Its bound of four keeps a page that never closes from hanging the test; the check below
    // then fails instead.
    Seconds(1.0);
    EXPECT_EQ(Top<UIPopRewardPageState>(), nullptr);
    auto* result = Top<UIPopOpenRewardResultState>();
    ASSERT_NE(result, nullptr) << Said();
    EXPECT_EQ(closed, 1);
    // The view's close handler is called directly; the opener's action must follow from this and
    // not from the purchase itself.
    result->View()->OnCloseSelf();
    Frames(5);
    EXPECT_EQ(closed, 2);

    // Bought to its limit: the button does nothing.
    view = OpenPackage("Shop_Main_Package_AdRemove");
    ASSERT_NE(view, nullptr);
    // Compared with its own earlier value and not with zero, because this test has already made a
    // purchase.
    const int asked = platform::StoreService::purchaseRequests();
    Tap(*view, "Plain/BtnPurchase");
    Frames(5);
    EXPECT_EQ(platform::StoreService::purchaseRequests(), asked);
    // The refused tap must also leave the popup open.
    EXPECT_NE(Top<UIPopPackageState>(), nullptr);
}

// Adds helpers for the level pass popup on top of the inherited store and bus logs.
class LevelPassPopupTest : public PackagePopupsTest {
protected:
    // Null when the popup did not come up within three frames, as with OpenPackage.
    UIPopLvPassView* Open() {
        (void)PopupRequest::Open(EventName::UI::OpenUIPopLvPass, UIPopLvPassParam::Create());
        Frames(3);
        auto* state = Top<UIPopLvPassState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Lists the pass keys in the order of the view's slots. The cast drops null references and
    // slots of another type, so the indexes match view.slots when all slots are pass rows.
    static std::vector<std::string> Rows(const UIPopLvPassView& view) {
        std::vector<std::string> keys;
        for (const auto& ref : view.slots)
            if (const auto* row = dynamic_cast<const UISlotLvPass*>(ref.get())) keys.push_back(row->passKey());
        return keys;
    }
    // A reference into the live user data, so a read after a purchase or a received reward sees
    // the new state.
    static UserData::LevelPass& Pass() { return Data().pass()->levelPass; }
};

// Follows one popup from the offer through the purchase to the first received reward, without
// reopening it.
TEST_F(LevelPassPopupTest, BuyingThePassOnceThenRowsResortOnEachReceivedReward) {
    UIPopLvPassView* view = Open();
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_EQ(Rows(*view), Tables::LevelPass::GetListWithSorted(PassType::Level));
    // Two rows are the least the re-sort check can work with: it reads before[1] at the end.
    ASSERT_GE(view->slots.size(), 2u);
    EXPECT_TRUE(ShownAt(*view, "Offer/BtnPurchase"));
    EXPECT_FALSE(ShownAt(*view, "Owned"));
    EXPECT_EQ(TextAt(*view, "Offer/BtnPurchase/Price"), Tables::Shop::Get(UIPopLvPassView::ShopKey)->GetPrice());

    Tap(*view, "Offer/BtnPurchase");
    Frames(10);
    EXPECT_TRUE(Pass().hasPass) << Said();
    EXPECT_TRUE(ShownAt(*view, "Owned"));
    EXPECT_FALSE(ShownAt(*view, "Offer"));
    // At least one, as other steps may ask for the same refresh.
    EXPECT_GE(std::count(ui->names.begin(), ui->names.end(), EventName::UI::OnRefreshQuickButtons), 1);

    // A second purchase is refused, even if a layout let the button be reached.
    const int asked = platform::StoreService::purchaseRequests();
    view->OnBtnPurchase();
    Frames(10);
    EXPECT_EQ(platform::StoreService::purchaseRequests(), asked);

    // The first row received goes to the end of the list.
    Data().userInfo()->lv = 999;
    // Copied before the reward is taken, because the view is expected to reorder its slots
    // afterwards.
    const std::vector<std::string> before = Rows(*view);
    auto* first = dynamic_cast<UISlotLvPass*>(view->slots.front().get());
    ASSERT_NE(first, nullptr);
    first->OnBtnReceiveReward();
    Frames(3);
    ASSERT_TRUE(Pass().IsRewardRcved(before.front()));
    const std::vector<std::string> after = Rows(*view);
    ASSERT_EQ(after.size(), before.size());
    // With rows a, b, c and a received, the list becomes b, c, a: the old first key is last and
    // the old second key leads. The size check above rules out a row that was dropped instead of
    // moved.
    EXPECT_EQ(after.back(), before.front());
    EXPECT_EQ(after.front(), before[1]);
}

}  // namespace
