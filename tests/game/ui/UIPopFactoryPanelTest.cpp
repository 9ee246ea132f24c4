/*
 * Exercises the factory level-up popup and the manager-select popup against a running main world,
 * checking both the user data they change and the messages they send. The open helpers build a
 * view and its model by hand and enter the model first, because the view is then entered with a
 * pointer to it. Wallet, levels and managers are set through User::data(), and two bus logs record
 * what the UI and game buses carry. The last test instead adds both popups to the lobby screen,
 * which covers their templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Event/EventParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "rules/Logic_Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/TableFactoryData.h"
#include "tables/Factory.h"
#include "ui/button/ButtonRepeater.h"
#include "ui/factory/UIPopFactory.h"
#include "ui/factory/UIPopManagerSelect.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/FactoryStatContainer.h"
#include "world/UnitManager.h"

using namespace lobbytest;

namespace {

constexpr const char* PANEL_DISMANTLE = "Factory_1_1_1";

// Neither popup is opened by any message: each view is made on its own object and entered with its model, as its
// state would enter it, in the running main world.
class UIPopFactoryPanelTest : public LobbyRunFixture {
protected:
    void SetUp() override {
        // The world is started first and the logs are added afterwards, so they begin without the
        // messages of the start-up itself.
        LobbyRunFixture::SetUp();
        ui = testsupport::RuleUIBusLog::Add();
        game = testsupport::RuleBusLog::Add();
    }
    void TearDown() override {
        // A view leaves before its model, since it was entered with a raw pointer to that model.
        // The null checks let a test open one popup, or neither, through the helpers.
        if (factoryView != nullptr) factoryView->OnExit();
        if (selectView != nullptr) selectView->OnExit();
        if (factoryModel) factoryModel->OnExit();
        if (selectModel) selectModel->OnExit();
        LobbyRunFixture::TearDown();
    }
    static std::shared_ptr<UserData::FactoryInfo> Facs() { return User::data()->facInfo(); }
    static FactoryModel* ModelOf(const std::string& key) { return UnitManager::In()->GetFactory(key)->GetModel(); }
    static Tessary::BigNum Money() { return User::data()->bigset()->Get(BigsetKind::Money); }
    static void SetMoney(const Tessary::BigNum& amount) { User::data()->bigset()->Set(BigsetKind::Money, amount); }

    UIPopFactoryView* OpenPanel(const std::string& key) {
        auto* object = platform::GameObject::CreateWith<platform::RectTransform>("UIPopFactory");
        factoryView = object->AddComponent<UIPopFactoryView>();
        // No template fills the fields of a view made this way, so the repeater is wired by hand;
        // the automation test presses it and reads it back through this field.
        factoryView->repeater = object->AddComponent<ButtonRepeater>();
        factoryModel = std::make_unique<UIPopFactoryModel>();
        factoryModel->OnEnter<UIPopFactoryState>(UIPopFactoryParam::Create(ModelOf(key)));
        factoryView->OnEnter(factoryModel.get());
        return factoryView;
    }
    // An empty manKey stands for a slot without a manager, and curManKey() then starts out empty
    // as well.
    UIPopManagerSelectView* OpenSelect(const std::string& manKey, const std::string& facKey, int slot) {
        auto* object = platform::GameObject::CreateWith<platform::RectTransform>("UIPopManagerSelect");
        selectView = object->AddComponent<UIPopManagerSelectView>();
        selectModel = std::make_unique<UIPopManagerSelectModel>();
        selectModel->OnEnter<UIPopManagerSelectState>(UIPopManagerSelectParam::Create(manKey, facKey, slot));
        selectView->OnEnter(selectModel.get());
        return selectView;
    }
    int Heard(const std::vector<std::string>& names, const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    testsupport::RuleUIBusLog* ui = nullptr;
    testsupport::RuleBusLog* game = nullptr;
    // Null until OpenPanel runs, which is how TearDown knows whether there is a view to exit.
    UIPopFactoryView* factoryView = nullptr;
    UIPopManagerSelectView* selectView = nullptr;
    std::unique_ptr<UIPopFactoryModel> factoryModel;
    std::unique_ptr<UIPopManagerSelectModel> selectModel;
};

TEST_F(UIPopFactoryPanelTest, ThePriceButtonBuysALevelWhenTheWalletCoversIt) {
    const int lv = Facs()->GetLv(PANEL_DISMANTLE);
    const Tessary::BigNum cost = Logic_Factory::GetLvUpCost(PANEL_DISMANTLE, lv, 1);
    // The wallet holds exactly the price of one level, so the purchase is tested at its boundary
    // and must leave 0, which also sets up the second press below.
    SetMoney(cost);
    UIPopFactoryView* view = OpenPanel(PANEL_DISMANTLE);
    EXPECT_EQ(view->LvUpCount(), 1);
    view->OnBtnLvUp();
    EXPECT_EQ(Facs()->GetLv(PANEL_DISMANTLE), lv + 1);
    EXPECT_EQ(Money(), Tessary::BigNum(0));
    // One purchase is expected once on the UI bus and once on the game bus, under the same name.
    EXPECT_EQ(Heard(ui->names, "FactoryLvUp"), 1);
    EXPECT_EQ(Heard(game->names, "FactoryLvUp"), 1);

    // An empty wallet buys nothing.
    view->OnBtnLvUp();
    EXPECT_EQ(Facs()->GetLv(PANEL_DISMANTLE), lv + 1);
}

TEST_F(UIPopFactoryPanelTest, TheLevelUpStopsBeforeAnEvolutionThatWouldLoseTheAutomation) {
    const auto evType = Tables::Factory::Get(PANEL_DISMANTLE)->evLvUpType();
    // Brings the factory to one level short of its next evolution. If the evolution needed level
    // 10 and the factory stood at 1, LvUp would add 10 - 1 - 1 = 8 levels and leave it at 9.
    const int next = Tables::FactoryEvolution::GetNextRequireLv(evType, Facs()->GetLv(PANEL_DISMANTLE));
    Facs()->LvUp(PANEL_DISMANTLE, next - 1 - Facs()->GetLv(PANEL_DISMANTLE));
    User::data()->manInfo()->AddManager("Managers_1", 0);
    Facs()->PlaceManager(PANEL_DISMANTLE, 0, "Managers_1");
    ASSERT_FALSE(Logic_Factory::IsEnoughNextAutoLv(PANEL_DISMANTLE, 1)) << "a level-1 manager runs no evolved factory";
    // The wallet covers the evolving level, so a refusal can't be put down to lack of money; the
    // manager's level is the reason left.
    const Tessary::BigNum money = Logic_Factory::GetLvUpCost(PANEL_DISMANTLE, next - 1, 1);
    SetMoney(money);
    UIPopFactoryView* view = OpenPanel(PANEL_DISMANTLE);
    // Stands in for a held button. The refusal has to release it, otherwise the repeater would go
    // on asking for the same level.
    view->repeater->isPressing(true);
    view->OnBtnLvUp();
    EXPECT_FALSE(view->repeater->isPressing());
    EXPECT_EQ(Facs()->GetLv(PANEL_DISMANTLE), next - 1);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Heard(game->names, "OnFactoryEvLvUp"), 0);
}

TEST_F(UIPopFactoryPanelTest, ScrollingPagesToTheNeighbouringFloorAndWrapsAtTheEnds) {
    UIPopFactoryView* view = OpenPanel(PANEL_DISMANTLE);
    const int highest = UnitManager::In()->GetHighestFacFloorIndex();
    // With a single floor the wrap and the neighbour would be the same factory, so the paging
    // below would prove nothing.
    ASSERT_GE(highest, 1);
    ASSERT_EQ(ModelOf(PANEL_DISMANTLE)->GetFloorIndex(), 0);
    // Up moves towards lower floor indices: from floor 0 it wraps to the highest, and down from
    // there comes back to 0. The floor is looked up through facKey() because paging changes which
    // factory the view shows.
    view->OnBtnScrollUp();
    EXPECT_EQ(ModelOf(view->facKey())->GetFloorIndex(), highest);
    view->OnBtnScrollDown();
    EXPECT_EQ(view->facKey(), PANEL_DISMANTLE);
    view->OnBtnScrollDown();
    EXPECT_EQ(ModelOf(view->facKey())->GetFloorIndex(), 1);
}

TEST_F(UIPopFactoryPanelTest, ASingleSlotPlacementSpawnsTheManagerAndShowsTheStatChange) {
    User::data()->manInfo()->AddManager("Managers_1", 0);
    UIPopManagerSelectView* view = OpenSelect("", PANEL_DISMANTLE, 0);
    ASSERT_EQ(view->curManKey(), "");

    // A free slot and a manager sitting nowhere: placed at once.
    ui->names.clear();
    ui->params.clear();
    view->OnPlacementManagerWithAsk("Managers_1");
    EXPECT_EQ(Facs()->GetManager(PANEL_DISMANTLE, 0), std::optional<std::string>("Managers_1"));
    EXPECT_EQ(view->curManKey(), "Managers_1");
    EXPECT_EQ(Heard(game->names, "SpawnManager"), 1);
    EXPECT_EQ(Heard(ui->names, "SpawnManagerSlot"), 1);
    std::string fac;
    FactoryStatContainer before;
    FactoryStatContainer after;
    // Unpacks the factory key and the two stat containers from the message. If no such message was
    // sent, fac stays empty and the comparison after the loop fails.
    for (size_t i = 0; i < ui->names.size(); ++i)
        if (ui->names[i] == "ShowFactoryStatChange") {
            ASSERT_TRUE(Tessary::TryCast(ui->params[i], fac, before, after));
        }
    EXPECT_EQ(fac, PANEL_DISMANTLE);

    // The slot taken: asking again goes through the question.
    ui->names.clear();
    view->OnPlacementManagerWithAsk("Managers_1");
    EXPECT_EQ(Heard(ui->names, "OpenConfirmPlaceManager"), 1);

    // Taking the slot's manager off empties the slot and tells the world and the stat viewer.
    ui->names.clear();
    ui->params.clear();
    game->names.clear();
    view->OnBtnUnPlacementManager();
    EXPECT_FALSE(Facs()->GetManager(PANEL_DISMANTLE, 0).has_value());
    EXPECT_EQ(view->curManKey(), "");
    EXPECT_EQ(Heard(game->names, "RemoveManager"), 1);
    EXPECT_EQ(Heard(ui->names, "ShowFactoryStatChange"), 1);
}

TEST_F(UIPopFactoryPanelTest, BothPopupsOpenFromTheirTemplatesUnderTheirStates) {
    // Here the view comes from its registered template, so a text field that the template left
    // unwired would show up in the label checks.
    Tessary::BaseUISubState* panel = Screen()->AddPopup(
        Tessary::StateClass::Of<UIPopFactoryState>(),
        Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(UIPopFactoryParam::Create(ModelOf(PANEL_DISMANTLE)))));
    Frames(1);
    auto* factory = dynamic_cast<UIPopFactoryState*>(panel);
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(factory->View(), nullptr) << Said();
    EXPECT_FALSE(factory->View()->txtFactoryName->text().empty());
    EXPECT_EQ(factory->View()->txtFactoryLv->text(), "Lv." + std::to_string(Facs()->GetLv(PANEL_DISMANTLE)));
    // The panel is closed and a frame run before the next popup is added, so the second half
    // starts without the factory panel open.
    factory->View()->OnCloseSelf();
    Frames(1);

    Tessary::BaseUISubState* choice = Screen()->AddPopup(
        Tessary::StateClass::Of<UIPopManagerSelectState>(),
        Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(UIPopManagerSelectParam::Create("", PANEL_DISMANTLE, 0))));
    Frames(1);
    auto* select = dynamic_cast<UIPopManagerSelectState*>(choice);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->View(), nullptr) << Said();
    EXPECT_FALSE(select->View()->textTitle->text().empty());
    // The param was created with an empty manager key, so the manager's information must be
    // switched off.
    EXPECT_FALSE(select->View()->manInfoToggler->_toggle) << "the slot is empty";
}

}  // namespace
