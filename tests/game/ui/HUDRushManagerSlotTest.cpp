/*
 * Covers the manager seats of the gold rush: which popup a seat opens, what it shows, and when it
 * is really bought. Seat builds a marker from bare parts and enters it with a rush key and an
 * index, and a click then sends a request that RushScreen records. A purchase goes through only
 * when the confirmation's callback runs, and it ends up in SeatLog. The last two tests use the
 * authored prefabs instead and check what they draw.
 */
#include "ui/hud/HUDRushManagerSlot.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "game/ui/FactoryWidgetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "ui/hud/HUDTalkBox.h"
#include "ui/hud/HudTemplates.h"
#include "platform/ui/Label.h"
#include "rules/IRushSeatPurchase.h"
#include "rules/Logic_Rush.h"
#include "rules/RuleNeighbours.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/shop/UIPopPurchaseConfirmParam.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"

namespace {

// Hears the seat's requests and keeps the parameters their popups would take.
class RushScreen : public Tessary::BaseUIState {
public:
    static inline std::vector<std::string> heard;
    static inline UIPopPurchaseConfirmParam* confirm = nullptr;
    static inline std::string package;

    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUIState::OnEvent(msg);
        // Recorded before the parameter is looked at, so messages with neither kind of parameter
        // are listed too.
        heard.push_back(msg->Msg);
        UIPopPurchaseConfirmParam* c = nullptr;
        if (Tessary::TryCast(msg->InParams, c) && c != nullptr) {
            // Marks the request as taken, as a popup that opened would. The pointer is only
            // borrowed from the message, and tests use it to run the confirmation themselves.
            c->isOpened = true;
            confirm = c;
        }
        UIPopPackageParam* p = nullptr;
        if (Tessary::TryCast(msg->InParams, p) && p != nullptr) {
            p->isOpened = true;
            package = p->productKey;
        }
    }
};

// Stands in for the real purchase and only notes the rush and seat index asked for.
struct SeatLog : IRushSeatPurchase {
    std::vector<std::pair<std::string, int>> bought;
    void Purchase(const std::string& rushKey, int slotIndex) override { bought.emplace_back(rushKey, slotIndex); }
};

class HUDRushManagerSlotTest : public factorywidget::FactoryWidgetTest {
protected:
    void SetUp() override {
        FactoryWidgetTest::SetUp();
        RushScreen::heard.clear();
        RushScreen::confirm = nullptr;
        RushScreen::package.clear();
        (void)Tessary::UIStateManager::Instance()->SetNextStateImmediately<RushScreen>();
        // Installed before a seat is built, so a confirmed purchase reaches the log.
        RuleNeighbours::rushSeats(seats);
    }
    void TearDown() override {
        RushScreen::heard.clear();
        RushScreen::confirm = nullptr;
        FactoryWidgetTest::TearDown();
    }
    // The fixture's toggler, payment and price pointers are overwritten here, so they refer to the
    // seat built last. The seat is refreshed right after entering, because the tests check its
    // togglers and price without another call.
    UI::HUDRushManagerSlot* Seat(int slotIndex) {
        auto* go = platform::GameObject::Create("HUDRushManagerSlot");
        auto* slot = go->AddComponent<UI::HUDRushManagerSlot>();
        slot->palymentBtntoggler = payToggler = go->AddComponent<UI::ActiveToggler>();
        slot->imgSlotToggler = packageToggler = go->AddComponent<UI::ActiveToggler>();
        slot->paymentBtn = payment = go->AddComponent<UI::UIButtonPayment>();
        auto* cost = platform::GameObject::Create("TxtCost", go->transform());
        cost->AddComponent<platform::Label>();
        payment->txtCost = price = cost->AddComponent<UI::TMPText>();
        slot->OnEnter(std::any(UI::HUDRushManagerSlot::Param{"Rush_Gold", slotIndex, nullptr}));
        slot->OnRefresh();
        return slot;
    }
    std::shared_ptr<SeatLog> seats = std::make_shared<SeatLog>();
    UI::ActiveToggler* payToggler = nullptr;
    UI::ActiveToggler* packageToggler = nullptr;
    UI::UIButtonPayment* payment = nullptr;
    UI::TMPText* price = nullptr;
};

TEST_F(HUDRushManagerSlotTest, EachSeatKindOpensItsOwnPopupOrNothing) {
    // Seat 2 is the only one owned at the start, which makes it the case that leads to choosing a
    // manager.
    data->rushInfo()->AddSlot(RushType::GoldRush, 2);
    struct Case {
        int slot;
        bool packageBought;
        const char* opens;  // empty: nothing
        bool payButton;
        bool packageMark;
    };
    const Case cases[] = {
        {2, false, "OpenPopRushManagerSelect", false, false},  // owned
        {0, false, "OpenUIPopPackage", false, true},
        {1, true, "", false, true},  // the package is held, its seat not yet in the rush record
        {4, false, "OpenUIPopPurchaseConfirm", true, false},
    };
    // The order of the cases matters. The package bought for seat 1 stays in the user data, so
    // seat 0, which must still offer the package, comes before it. Seat 4 comes after it and must
    // still ask for a purchase, which shows that the package does not open paid seats.
    for (const Case& c : cases) {
        RushScreen::heard.clear();
        RushScreen::package.clear();
        if (c.packageBought) {
            auto etc = data->rewardEtc();
            etc->AddVal(UserData::RewardEtc::_GetRewardTargetKey("Reward_ETC_RushManagerSlot"), 1);
        }
        UI::HUDRushManagerSlot* slot = Seat(c.slot);
        EXPECT_EQ(payToggler->_toggle, c.payButton) << c.slot;
        EXPECT_EQ(packageToggler->_toggle, c.packageMark) << c.slot;
        slot->OnClickBtn();
        // An empty string means that the click must send no message at all, as for seat 1, whose
        // package is already held.
        if (*c.opens == '\0') {
            EXPECT_TRUE(RushScreen::heard.empty()) << c.slot;
        } else {
            EXPECT_EQ(RushScreen::heard, std::vector<std::string>{c.opens}) << c.slot;
        }
    }
    // Opening a popup, even the purchase confirmation, buys nothing by itself.
    EXPECT_TRUE(seats->bought.empty());
}

TEST_F(HUDRushManagerSlotTest, APaidSeatShowsItsGemPriceAndIsBoughtOnlyOnConfirmation) {
    UI::HUDRushManagerSlot* slot = Seat(5);
    EXPECT_EQ(price->text(), std::to_string(Logic_Rush::GoldRush::GetSlotGemCost(5)));
    payment->OnClick();
    ASSERT_NE(RushScreen::confirm, nullptr);
    EXPECT_EQ(RushScreen::confirm->type, PurchaseConfirmType::ManagerSlot);
    EXPECT_TRUE(RushScreen::confirm->typeKey.empty());
    // The amount is zero and the key is empty: the confirmation is identified by its type, and the
    // seat to buy travels in the callback.
    EXPECT_EQ(RushScreen::confirm->amount, Tessary::BigNum(0));
    EXPECT_TRUE(seats->bought.empty());
    // Plays the player's yes. Only now does the log get an entry, with the rush key and index the
    // seat was entered with.
    RushScreen::confirm->OnConfirmCallback().Invoke();
    EXPECT_EQ(seats->bought, (std::vector<std::pair<std::string, int>>{{"Rush_Gold", 5}}));

    slot->OnExit();
    payment->OnClick();  // a let-go seat sells nothing
    EXPECT_EQ(seats->bought.size(), 1u);
}

TEST_F(HUDRushManagerSlotTest, TheSeatFacesTheMiddleAndABadParameterHidesIt) {
    UI::HUDRushManagerSlot* slot = Seat(3);
    auto* seat = platform::GameObject::Create("SlotHolder");
    slot->slotHolder = seat->transform();
    auto* middle = platform::GameObject::Create("Middle");
    // Right of the middle the holder is mirrored with an x scale of -1, and left of it the scale
    // is 1. Trying both sides in turn also shows that the flip is undone and does not pile up.
    seat->transform()->position({5, 0, 0});
    slot->SetFlipBtnImage(middle->transform());
    EXPECT_EQ(seat->transform()->localScale(), platform::Vector3(-1, 1, 1));
    seat->transform()->position({-5, 0, 0});
    slot->SetFlipBtnImage(middle->transform());
    EXPECT_EQ(seat->transform()->localScale(), platform::Vector3(1, 1, 1));

    platform::LogCapture log;
    // The seat is entered correctly first, so the int given afterwards must hide a marker that was
    // working.
    UI::HUDRushManagerSlot* wrong = Seat(0);
    wrong->OnEnter(std::any(3));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDRushManagerSlot"));
    EXPECT_FALSE(wrong->gameObject()->activeSelf());
    // Indices run from 0 to maxSlotCount - 1, so this is the first one past the end. The seat is
    // hidden and a click on it sends nothing.
    UI::HUDRushManagerSlot* beyond = Seat(Logic_Rush::GoldRush::maxSlotCount);
    EXPECT_FALSE(beyond->gameObject()->activeSelf());
    beyond->OnClickBtn();
    EXPECT_TRUE(RushScreen::heard.empty());
}

// The authored marker draws only what its seat offers: a package seat its mark and no price, a seat for sale its
// price and no mark, an owned one neither. Its parts start hidden, as its togglers do.
TEST_F(HUDRushManagerSlotTest, TheAuthoredMarkerShowsOnlyWhatItsSeatOffers) {
    // The templates must be registered before Find can look one up by its folder and name.
    HudTemplates::EnsureRegistered();
    const platform::Prefab* prefab =
        platform::Prefab::Find(std::string(HudTemplates::FOLDER) + "/" + UI::HUDRushManagerSlot::TEMPLATE);
    ASSERT_NE(prefab, nullptr);
    data->rushInfo()->AddSlot(RushType::GoldRush, 2);
    struct Case {
        int slot;
        bool price, mark;
    };
    // Seat 0 belongs to the package, seat 2 is owned and seat 3 is for sale, so the three cases
    // cover the mark alone, neither part, and the price alone.
    for (const Case c : {Case{0, false, true}, Case{2, false, false}, Case{3, true, false}}) {
        SCOPED_TRACE(c.slot);
        platform::GameObject* copy = platform::Object::Instantiate(*prefab);
        auto* slot = copy->GetComponent<UI::HUDRushManagerSlot>();
        ASSERT_NE(slot, nullptr);
        slot->OnEnter(std::any(UI::HUDRushManagerSlot::Param{"Rush_Gold", c.slot, nullptr}));
        slot->OnRefresh();
        platform::GameObject* price = slot->paymentBtn.get()->gameObject();
        // activeInHierarchy also takes the parents into account, so a part counts as hidden when
        // an object above it is switched off.
        EXPECT_EQ(price->activeInHierarchy(), c.price);
        // The cast is unchecked and relies on the authored marker using an ActiveToggler here. The
        // size is asserted before the first entry is read.
        const auto& marks = static_cast<UI::ActiveToggler*>(slot->imgSlotToggler.get())->group();
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].get()->activeInHierarchy(), c.mark);
    }
}

// A manager's line, in the rush as in the factory, is written dark on its white bubble.
TEST_F(HUDRushManagerSlotTest, TheAuthoredTalkBoxWritesDarkOnItsWhiteBubble) {
    HudTemplates::EnsureRegistered();
    const platform::Prefab* prefab =
        platform::Prefab::Find(std::string(HudTemplates::FOLDER) + "/" + UI::HUDTalkBox::TEMPLATE);
    ASSERT_NE(prefab, nullptr);
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    auto* box = copy->GetComponent<UI::HUDTalkBox>();
    ASSERT_NE(box, nullptr);
    // The colour is read from the label on the same object as the text component, in the
    // instantiated copy, so it is the authored value that is tested.
    platform::Label* label = box->txtMsg.get()->gameObject()->GetComponent<platform::Label>();
    ASSERT_NE(label, nullptr);
    // Each channel is checked on its own, so a strong single colour such as pure red would fail.
    // The exact shade can change as long as all three stay below half.
    EXPECT_LT(label->color().r, 0.5f);
    EXPECT_LT(label->color().g, 0.5f);
    EXPECT_LT(label->color().b, 0.5f);
}

}  // namespace
