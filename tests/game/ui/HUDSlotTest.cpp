/*
 * Drives the worker slot and the manager seat through their own entry points (OnEnter, OnEvent,
 * OnRefresh, OnBtnClick) and checks what they leave behind. The results are read from three shared
 * places: the player data, the wallet, and the static records of PurchaseScreen (confirm, goods,
 * toasts, heard). A purchase runs as a chain: the click fills confirm, its yes handler either
 * toasts or fills goods, and the handler stored in goods does the buying. Each test therefore has
 * to set the wallet before the step that reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>

#include "game/ui/FactoryWidgetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "kinds/Contents.h"
#include "rules/EasyBuyAction.h"
#include "rules/Logic_EasyBuy.h"
#include "Tessary/Event/EventMessage.h"
#include "ui/hud/HUDFactorySlot.h"
#include "ui/hud/HUDManagerSlot.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Factory.h"
#include "userdata/ManagerInfo.h"
#include "world/ManufactureFactoryModel.h"
#include "rules/StatResearch.h"

namespace {

using factorywidget::PurchaseScreen;
using Tessary::BigNum;

// The heard list keeps growing until a test clears it, so a hit only proves the message came since
// the last clear, not which step sent it.
bool Heard(const std::string& msg) {
    return std::find(PurchaseScreen::heard.begin(), PurchaseScreen::heard.end(), msg) != PurchaseScreen::heard.end();
}

// The third worker slot of the second floor costs 500 of its world's wallet, in the main world and the gold mine.
class HUDSlotTest : public factorywidget::FactoryWidgetTest {
protected:
    void SetUp() override {
        FactoryWidgetTest::SetUp();
        StatResearch::In()->Init();
    }
    // Adds the factory to the player data first, because the slot is entered for that factory's
    // key. The sprites are wired before OnEnter so that the plus image can already be set while
    // entering. The index 2 counts from zero and means the third worker slot.
    UI::HUDFactorySlot* Slot(const std::string& facKey) {
        data->facInfo()->AddFactory(facKey, true);
        auto* go = platform::GameObject::Create("HUDFactorySlot");
        auto* slot = go->AddComponent<UI::HUDFactorySlot>();
        slot->imgPlus = plus = go->AddComponent<platform::Image>();
        slot->spOn = &on;
        slot->spOff = &off;
        slot->OnEnter(std::any(UI::HUDFactorySlot::Param{UI::HUDFactorySlot::SlotType::staff, facKey, 2}));
        return slot;
    }
    platform::Image* plus = nullptr;
    platform::Sprite on{"On", nullptr, {0, 0, 1, 1}};
    platform::Sprite off{"Off", nullptr, {0, 0, 1, 1}};
};

TEST_F(HUDSlotTest, TheWorkerSlotsPlusFollowsTheWalletOnItsMessages) {
    Wallet(BigsetKind::Money, 500);
    UI::HUDFactorySlot* slot = Slot("Factory_1_1_3");
    ASSERT_EQ(slot->GetCost(), StatResearch::In()->GetStaffSlotCost("Factory_1_1_3", 2, WorldType::Main));
    // The expectation is worked out from the slot's own cost, so it holds for either sprite: with
    // a cost of 500 and a wallet of 500 the comparison is an equality, and the plus must be on.
    EXPECT_EQ(plus->sprite(), slot->GetCost() <= BigNum(500) ? &on : &off);
    Wallet(BigsetKind::Money, 0);
    Tessary::EventMessage msg;
    msg.Msg = "RefreshBigset";
    // The wallet alone does not repaint the plus; the refresh message is handed straight to the
    // slot, which must then compare its cost with a balance of 0.
    slot->OnEvent(&msg);
    EXPECT_EQ(plus->sprite(), &off);
}

TEST_F(HUDSlotTest, AShortEventWorldSlotOnlyToasts) {
    Wallet(BigsetKind::Gold, 100);
    UI::HUDFactorySlot* slot = Slot("Factory_1000_1_3");
    const int slots = data->facInfo()->Get("Factory_1000_1_3")->staffSlotCount;
    slot->OnBtnClick();
    ASSERT_NE(PurchaseScreen::confirm, nullptr);
    EXPECT_EQ(PurchaseScreen::confirm->price, BigNum(500));
    // The yes handler returns false when the purchase did not go through. With 100 gold against a
    // price of 500, one toast is the whole result: no quick-buy goods, no new slot, and the 100
    // gold stays.
    EXPECT_FALSE(PurchaseScreen::confirm->onClickYes());
    EXPECT_EQ(PurchaseScreen::toasts.size(), 1u);
    EXPECT_EQ(PurchaseScreen::goods, nullptr);
    EXPECT_EQ(data->facInfo()->Get("Factory_1000_1_3")->staffSlotCount, slots);
    EXPECT_EQ(Balance(BigsetKind::Gold), BigNum(100));
}

TEST_F(HUDSlotTest, AShortMainWorldSlotOffersQuickBuyThenBuysOnlyWhenTheWalletCovers) {
    UI::HUDFactorySlot* slot = Slot("Factory_1_1_3");
    const BigNum cost = slot->GetCost();
    Wallet(BigsetKind::Money, 0);
    const int slots = data->facInfo()->Get("Factory_1_1_3")->staffSlotCount;
    slot->OnBtnClick();
    ASSERT_NE(PurchaseScreen::confirm, nullptr);
    EXPECT_FALSE(PurchaseScreen::confirm->onClickYes());
    ASSERT_NE(PurchaseScreen::goods, nullptr);
    // The wallet is empty here, so what is lacking equals the full cost.
    EXPECT_EQ(PurchaseScreen::goods->lackPrice, Logic_EasyBuy::GetLackBigsetPrice(CurrencyType::Money, cost));
    EXPECT_EQ(PurchaseScreen::goods->contents, Contents::StaffSlot);
    EXPECT_EQ(PurchaseScreen::goods->easyBuyAction, EasyBuyAction::BuyStaffSlot);
    // Taken into a local so the same answer can be given twice, first with an empty wallet and
    // then with a filled one.
    const auto finish = PurchaseScreen::goods->onClickYes;

    // Still short when the answer comes: nothing is taken, the wallet never goes below zero.
    finish();
    EXPECT_EQ(Balance(BigsetKind::Money), BigNum(0));
    EXPECT_EQ(data->facInfo()->Get("Factory_1_1_3")->staffSlotCount, slots);

    Wallet(BigsetKind::Money, 1000);
    // Cleared so that the two messages checked below can only come from the second, successful
    // answer.
    PurchaseScreen::heard.clear();
    finish();
    // Exactly one cost is taken: with a cost of 500, the 1000 becomes 500, and the slot count
    // rises by one.
    EXPECT_EQ(Balance(BigsetKind::Money), BigNum(1000) - cost);
    EXPECT_EQ(data->facInfo()->Get("Factory_1_1_3")->staffSlotCount, slots + 1);
    EXPECT_TRUE(Heard("RefreshBigset"));
    EXPECT_TRUE(Heard("SpawnStaff"));
}

TEST_F(HUDSlotTest, TheManagerSeatPointsOnlyAtAnEmptySeatThePlayerCanFillAndOpensTheSelection) {
    data->facInfo()->AddFactory("Factory_1_1_1", true);
    ManufactureFactoryModel model(nullptr, "Factory_1_1_1", "World_1_1");
    auto* go = platform::GameObject::Create("HUDManagerSlot");
    auto* seat = go->AddComponent<UI::HUDManagerSlot>();
    auto* arrow = go->AddComponent<UI::ActiveToggler>();
    seat->toggleTouchArrow = arrow;
    // The model is passed by address, so it has to outlive the refreshes and the click below.
    seat->OnEnter(std::any(UI::HUDManagerSlot::Param{"Factory_1_1_1", 0, &model}));
    seat->OnRefresh();
    // The arrow needs two things at once: a manager the player can place and an empty seat. The
    // three refreshes walk through neither manager, manager with empty seat, and seat taken.
    EXPECT_FALSE(arrow->_toggle) << "no manager to place";
    data->manInfo()->AddManager("Managers_1", 1);
    seat->OnRefresh();
    EXPECT_TRUE(arrow->_toggle);
    data->facInfo()->Get("Factory_1_1_1")->PlaceManager(0, "Managers_1");
    seat->OnRefresh();
    EXPECT_FALSE(arrow->_toggle) << "a placed manager never shows the arrow";

    PurchaseScreen::heard.clear();
    seat->OnBtnClick();
    EXPECT_TRUE(Heard("OpenUIPopFactoryManagerSelect"));
}

TEST_F(HUDSlotTest, AWrongParameterIsLoggedAndTheSlotHidden) {
    platform::LogCapture log;
    auto* go = platform::GameObject::Create("HUDFactorySlot");
    auto* holder = platform::GameObject::Create("Holder");
    auto* slot = go->AddComponent<UI::HUDFactorySlot>();
    slot->holder = holder;
    // The any holds a string instead of the slot's Param, which the slot must notice by itself
    // rather than throw.
    slot->OnEnter(std::any(std::string("Factory_1_1_3")));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDFactorySlot"));
    EXPECT_FALSE(holder->activeSelf());
    // A slot that was refused its parameter has nothing to sell, so a click must leave confirm
    // null.
    slot->OnBtnClick();
    EXPECT_EQ(PurchaseScreen::confirm, nullptr);
}

}  // namespace
