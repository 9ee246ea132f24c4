/*
 * Exercises the factory panel's level-up button from the price shown to the money taken. A test
 * sets the wallet and the purchase mode, enters the panel with a real factory model, clicks the
 * payment button, and then reads the level, the balance and the messages sent. Two listeners
 * record those messages: GameBus for the game side and PurchaseScreen for the UI side. Amounts are
 * derived from the shipped level-up costs and evolution tables, so the cases do not hard-code
 * prices.
 */
#include "ui/hud/HUDFactoryInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/GameStateManager.h"
#include "game/ui/FactoryWidgetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/render/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "rules/Logic_Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/Factory.h"
#include "userdata/ManagerInfo.h"
#include "userdata/UserConfig.h"
#include "world/ManufactureFactoryModel.h"

namespace {

using factorywidget::PurchaseScreen;
using Tessary::BigNum;

// Hears the game bus.
struct GameBus : Tessary::BaseGameState {
    // Static because the state manager creates the state by type and the fixture holds no pointer
    // to it. The list therefore outlives a single test and is cleared in both SetUp and TearDown.
    static inline std::vector<std::string> heard;
    void OnEvent(Tessary::EventMessage* msg) override { heard.push_back(msg->Msg); }
};

// A second floor of the main world, bought at level 1.
constexpr const char* FACTORY_KEY = "Factory_1_1_3";

class HUDFactoryInfoTest : public factorywidget::FactoryWidgetTest {
protected:
    void SetUp() override {
        FactoryWidgetTest::SetUp();
        GameBus::heard.clear();
        (void)Tessary::GameStateManager::Instance()->SetNextStateImmediately<GameBus>();
        data->facInfo()->AddFactory(FACTORY_KEY, true);
        model = std::make_unique<ManufactureFactoryModel>(nullptr, FACTORY_KEY, "World_1_1");
        evType = model->tblFac()->evLvUpType();
        nextReq = Tables::FactoryEvolution::GetNextRequireLv(evType, 1);
        // Some cases buy two levels, from 1 to 3, and must still stop short of the evolution. If
        // the tables broke that, this assertion would fail SetUp and GoogleTest would skip the
        // test body.
        ASSERT_GT(nextReq, 3) << "the cases need a few levels before the first evolution";

        auto* go = platform::GameObject::Create("HUDFactoryInfo");
        panel = go->AddComponent<UI::HUDFactoryInfo>();
        // Each chained assignment wires a part into the panel and keeps the same pointer in the
        // fixture, so tests read exactly what the panel writes.
        panel->txtLv = lv = Text("Lv");
        panel->LvBackBonusTermBar = back = platform::GameObject::Create("Back")->AddComponent<platform::Slider>();
        panel->LvFrontBonusTermBar = front = platform::GameObject::Create("Front")->AddComponent<platform::Slider>();
        panel->uiButtonPayment = payment = go->AddComponent<UI::UIButtonPayment>();
        payment->txtCost = price = Text("Price");
        panel->grayToggler = gray = go->AddComponent<UI::GrayToggler>();
        panel->toggler = toggler = go->AddComponent<UI::ActiveToggler>();
        // Starts on, so that finding it off after a bad parameter proves the panel switched it
        // off.
        toggler->_toggle = true;
        panel->anim = anim = go->AddComponent<platform::Animator>();
    }
    static UI::TMPText* Text(const char* name) {
        auto* go = platform::GameObject::Create(name);
        go->AddComponent<platform::Label>();
        return go->AddComponent<UI::TMPText>();
    }
    void TearDown() override {
        GameBus::heard.clear();
        FactoryWidgetTest::TearDown();
    }
    // The mode is stored before OnEnter, because entering draws the price and the bars for the
    // current mode.
    void Enter(UserData::LvUpType mode) {
        data->userConfig()->lvUpState = mode;
        panel->OnEnter(std::any(static_cast<FactoryModel*>(model.get())));
    }
    // Total price of the next count levels counted from level 1. It ignores the factory's present
    // level, so cases that rely on it start at level 1.
    static BigNum Cost(int count) { return Logic_Factory::GetLvUpCost(FACTORY_KEY, 1, count); }
    // A wallet that pays `low` levels and not `high`, clear of the rounding at either end.
    static BigNum Between(int low, int high) { return (Cost(low) + Cost(high)) / BigNum(2); }
    static bool Asked() {
        const auto& heard = PurchaseScreen::heard;
        return std::find(heard.begin(), heard.end(), "OpenUIPopConfirmYesOrNo") != heard.end();
    }
    int Level() const { return data->facInfo()->GetLv(FACTORY_KEY); }
    // Adds manLv - 1 levels to the newly added manager, so a manLv of 1 adds none, then seats it
    // at index 0 of the factory.
    void PlaceManager(int manLv) {
        data->manInfo()->AddManager("Managers_1", 1);
        data->manInfo()->AddLv("Managers_1", manLv - 1);
        data->facInfo()->Get(FACTORY_KEY)->PlaceManager(0, "Managers_1");
    }

    std::unique_ptr<ManufactureFactoryModel> model;
    FacEvLvUpType evType{};
    int nextReq = 0;
    UI::HUDFactoryInfo* panel = nullptr;
    UI::TMPText* lv = nullptr;
    platform::Slider* back = nullptr;
    platform::Slider* front = nullptr;
    UI::UIButtonPayment* payment = nullptr;
    UI::TMPText* price = nullptr;
    UI::GrayToggler* gray = nullptr;
    UI::ActiveToggler* toggler = nullptr;
    platform::Animator* anim = nullptr;
};

TEST_F(HUDFactoryInfoTest, PriceBackBarAndGreyFollowTheModeAndTheWallet) {
    // Levels still to buy from level 1. Since 1 + (nextReq - 1) = nextReq, paying for this many
    // lands exactly on the evolution.
    const int toEvolution = nextReq - 1;
    struct Case {
        const char* what;
        UserData::LvUpType mode;
        BigNum wallet;
        BigNum price;
        float backBar;
        bool payable;
    };
    const float oneMore = Tables::FactoryEvolution::GetProgress(evType, 2);
    const float twoMore = Tables::FactoryEvolution::GetProgress(evType, 3);
    const std::vector<Case> cases = {
        {"x1, short of one level", UserData::LvUpType::x1, Cost(1) - BigNum(1), Cost(1),
         Tables::FactoryEvolution::GetProgress(evType, 1), false},
        {"x1, rich", UserData::LvUpType::x1, Cost(toEvolution) * BigNum(10), Cost(1), oneMore, true},
        {"xMax, all to the evolution", UserData::LvUpType::xMax, Cost(toEvolution), Cost(toEvolution), 1.0f, true},
        {"xMax, two levels", UserData::LvUpType::xMax, Between(2, 3), Cost(2), twoMore, true},
        {"xMax, one level", UserData::LvUpType::xMax, Between(1, 2), Cost(1), oneMore, true},
        {"xMax, none", UserData::LvUpType::xMax, Cost(1) - BigNum(1), Cost(1),
         Tables::FactoryEvolution::GetProgress(evType, 1), false},
    };
    // In x1 the price stays at one level however rich the wallet is. In xMax it follows the number
    // of levels the wallet can pay, but falls back to the price of one when it can pay none. The
    // back bar previews the level after the purchase, and stays at the current progress when
    // nothing can be bought.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->bigset()->Set(BigsetKind::Money, c.wallet);
        Enter(c.mode);
        EXPECT_EQ(price->text(), BigNum(c.price).ToStringTruncate());
        EXPECT_EQ(lv->text(), "Lv.1");
        EXPECT_FLOAT_EQ(front->value(), Tables::FactoryEvolution::GetProgress(evType, 1));
        EXPECT_FLOAT_EQ(back->value(), c.backBar);
        EXPECT_EQ(gray->_toggle, c.payable);
        // The button shows the price the click takes: a tap buys exactly that, or nothing when greyed.
        const BigNum before = Balance(BigsetKind::Money);
        payment->OnClick();
        EXPECT_EQ(Balance(BigsetKind::Money), c.payable ? before - c.price : before);
        EXPECT_EQ(Level() > 1, c.payable);
        // The level goes back to 1 because the expected prices of the next case are counted from
        // there.
        data->facInfo()->Get(FACTORY_KEY)->lv = 1;
        panel->OnExit();
    }
}

TEST_F(HUDFactoryInfoTest, ALevelUpPaysThenTellsBothBusesInOrder) {
    // The exact price up to the evolution, so the balance must end at zero.
    data->bigset()->Set(BigsetKind::Money, Cost(nextReq - 1));
    Enter(UserData::LvUpType::xMax);
    payment->OnClick();
    EXPECT_EQ(Level(), nextReq);
    EXPECT_EQ(Balance(BigsetKind::Money), BigNum(0));
    const std::vector<std::string> game = {"OnFactoryEvLvUp", "FactoryLvUp"};
    EXPECT_EQ(GameBus::heard, game);
    std::vector<std::string> ui;
    // The UI bus carries other messages too, so only these three are kept. OnFactoryEvLvUp is let
    // through on purpose: its absence from the expected list shows that the evolution is announced
    // on the game bus alone.
    for (const std::string& m : PurchaseScreen::heard)
        if (m == "RefreshBigset" || m == "FactoryLvUp" || m == "OnFactoryEvLvUp") ui.push_back(m);
    const std::vector<std::string> uiOrder = {"RefreshBigset", "FactoryLvUp"};
    EXPECT_EQ(ui, uiOrder);
    EXPECT_TRUE(anim->IsTriggerSet(UI::HUDFactoryInfo::animLvUpTrigger));

    // One level short of the next evolution: no evolution message.
    GameBus::heard.clear();
    // Counted from nextReq, the level the factory has now reached, and again exactly enough for
    // one level.
    data->bigset()->Set(BigsetKind::Money, Logic_Factory::GetLvUpCost(FACTORY_KEY, nextReq, 1));
    data->userConfig()->lvUpState = UserData::LvUpType::x1;
    payment->OnClick();
    EXPECT_EQ(GameBus::heard, std::vector<std::string>{"FactoryLvUp"});
}

TEST_F(HUDFactoryInfoTest, ReachingAnEvolutionWithAnUnderLevelledManagerAsksAndBuysWhatIsAffordableThen) {
    PlaceManager(1);
    // The question depends on the manager being too low for the level about to be reached. This
    // checks that the tables still make it so, as otherwise the test would pass through the wrong
    // branch or fail for an unrelated reason.
    ASSERT_FALSE(Logic_Factory::IsEnoughNextAutoLv(FACTORY_KEY, nextReq - 1)) << "the shipped manager level 1 automates";
    data->bigset()->Set(BigsetKind::Money, Cost(nextReq - 1));
    Enter(UserData::LvUpType::xMax);
    // Messages sent while entering are dropped, so Asked() can only find a question raised by the
    // click.
    PurchaseScreen::heard.clear();
    payment->OnClick();
    EXPECT_EQ(Level(), 1) << "nothing is bought before the answer";
    EXPECT_TRUE(Asked());

    // The answer comes after the wallet moved: the count is the one affordable now.
    data->bigset()->Set(BigsetKind::Money, Between(2, 3));
    // Called directly in place of a yes in the popup. The wallet now pays for two levels, so the
    // level goes from 1 to 3 and not to the evolution that was affordable at the click.
    panel->OnLvUp();
    EXPECT_EQ(Level(), 3);
    // What remains is half the difference between Cost(3) and Cost(2), too little for another
    // level, which the second call relies on.
    const BigNum left = Between(2, 3) - Cost(2);
    EXPECT_EQ(Balance(BigsetKind::Money), left);
    // And a wallet too short for even one level buys nothing at all.
    panel->OnLvUp();
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Balance(BigsetKind::Money), left);
}

TEST_F(HUDFactoryInfoTest, NoQuestionShortOfTheEvolutionOrWithoutAManager) {
    // No manager: the evolution is bought at once.
    data->bigset()->Set(BigsetKind::Money, Cost(nextReq - 1));
    Enter(UserData::LvUpType::xMax);
    payment->OnClick();
    EXPECT_EQ(Level(), nextReq);

    // With an under-levelled manager, a purchase stopping short of the next evolution never asks.
    data->facInfo()->Get(FACTORY_KEY)->lv = 1;
    PlaceManager(1);
    data->bigset()->Set(BigsetKind::Money, Between(2, 3));
    // The panel has not been entered again, and it is still in xMax. Asked() below covers both
    // clicks of this test, because the recorded messages are not cleared between them.
    payment->OnClick();
    EXPECT_EQ(Level(), 3);
    EXPECT_FALSE(Asked());
}

TEST_F(HUDFactoryInfoTest, AParameterOtherThanAFactoryModelIsLoggedAndHidden) {
    platform::LogCapture log;
    // A string holding a valid factory key is still refused: the panel wants the model itself. The
    // click that follows must leave the level untouched.
    panel->OnEnter(std::any(std::string(FACTORY_KEY)));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "HUDFactoryInfo"));
    EXPECT_FALSE(toggler->_toggle);
    payment->OnClick();
    EXPECT_EQ(Level(), 1);
}

}  // namespace
