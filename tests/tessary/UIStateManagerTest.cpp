#include "Tessary/State/UIStateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventMessageManager.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/BaseUISubStateT.h"
#include "modes/IMonoView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "state/BusFixture.h"

using namespace Tessary;
using namespace bustest;
using Lines = std::vector<std::string>;

namespace {

struct ScreenA : Listening<BaseUIState> {};
struct ScreenB : Listening<BaseUIState> {};
struct SubA : Listening<BaseUISubState> {};
struct SubB : Listening<BaseUISubState> {};
struct SubC : Listening<BaseUISubState> {};
struct SubD : Listening<BaseUISubState> {};
struct PopupA : Listening<BaseUISubState> {};
struct PopupB : Listening<BaseUISubState> {};
struct ManagerLocked : Listening<BaseUISubState> {
    bool IsLockClose() override { return true; }
};

class UIStateManagerTest : public BusFixture {
protected:
    UIStateManager* Manager() { return UIStateManager::Instance(); }
};

TEST_F(UIStateManagerTest, DeliveryServesTheScreenTheWaitingScreenThenSubStatesNewestFirst) {
    UIStateManager* manager = Manager();
    auto* screen = manager->SetNextStateImmediately<ScreenA>();
    manager->AddSubStateImmediately<SubA>();
    manager->AddSubStateImmediately<SubB>();
    manager->AddSubState<SubC>();      // queued: not served
    manager->SetNextState<ScreenB>();  // waiting to switch in: served
    bustest::Journal().clear();

    UIStateManager::Send("First");
    EXPECT_EQ(bustest::Journal(), (Lines{"ScreenA:First", "ScreenB:First", "SubB:First", "SubA:First"}));

    // A waiting screen chosen by the current one during this very delivery is served too; a sub-state added
    // at once during the delivery is not.
    engine->StepFrame();  // ScreenB switches in; the first screen is stored and comes back on the next request
    manager->SetNextStateImmediately<ScreenA>();
    ASSERT_EQ(manager->GetCurState(), screen);
    screen->onEvent = [&](EventMessage*) {
        manager->SetNextState<ScreenB>();
        manager->AddSubStateImmediately<SubD>();
    };
    bustest::Journal().clear();
    UIStateManager::Send("Second");
    EXPECT_EQ(bustest::Journal(),
              (Lines{"ScreenA:Second", "SubD.enter", "ScreenB:Second", "SubC:Second", "SubB:Second", "SubA:Second"}));
}

TEST_F(UIStateManagerTest, PopupsGetTheMessageNewestFirstBeforeTheirHolder) {
    auto* screen = Manager()->SetNextStateImmediately<ScreenA>();
    auto* lower = static_cast<PopupA*>(screen->AddPopup(StateClass::Of<PopupA>()));
    auto* child = lower->AddPopup(StateClass::Of<PopupB>());  // a popup's own popup
    auto* upper = static_cast<PopupB*>(screen->AddPopup(StateClass::Of<PopupB>()));
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(screen->CurPopup, upper);
    EXPECT_EQ(upper->PreState, lower);
    EXPECT_EQ(lower->NextState, upper);
    // The popup below holds one of its own, so that one is made inactive instead; an inactive one opens nothing.
    EXPECT_TRUE(lower->IsActive);
    EXPECT_FALSE(child->IsActive);
    EXPECT_EQ(child->AddPopup(StateClass::Of<PopupA>()), nullptr);
    // Closing popups from a handler during the forwarding skips the positions that went.
    upper->onEvent = [&](EventMessage*) { screen->RemovePopup(true); };
    bustest::Journal().clear();

    UIStateManager::Send("M");
    EXPECT_EQ(bustest::Journal(), (Lines{"PopupB:M", "PopupB.exit", "PopupB:M", "PopupA:M", "ScreenA:M"}));
    EXPECT_EQ(screen->CurPopup, lower);
    EXPECT_TRUE(child->IsActive);
}

TEST_F(UIStateManagerTest, AScreensExitClosesItsPopupsDownToALockClosedOne) {
    UIStateManager* manager = Manager();
    auto* screen = manager->SetNextStateImmediately<ScreenA>();
    screen->AddPopup(StateClass::Of<PopupA>());
    auto* locked = screen->AddPopup(StateClass::Of<ManagerLocked>());
    screen->AddPopup(StateClass::Of<PopupB>());
    bustest::Journal().clear();

    manager->SetNextStateImmediately<ScreenB>();
    // Logged after the inherited exit, which closes the popups from the top.
    EXPECT_EQ(bustest::Journal(), (Lines{"PopupB.exit", "ScreenA.exit", "ScreenB.enter"}));
    EXPECT_EQ(screen->CurPopup, locked);
    EXPECT_TRUE(manager->MainFSM->IsPreState(platform::Type::Of<ScreenA>()));  // the screen machine records history
}

TEST_F(UIStateManagerTest, EscapeBecomesOnClickBackKeyAtTheManagersStep) {
    Manager()->SetNextStateImmediately<ScreenA>();
    bustest::Journal().clear();
    platform::Input::FeedKey(platform::KeyCode::Escape, true);
    engine->StepFrame();
    EXPECT_EQ(bustest::Journal(), (Lines{std::string("ScreenA:") + EventName::OnClickBackKey}));
    platform::Input::FeedKey(platform::KeyCode::Escape, false);
    engine->StepFrame();
    engine->StepFrame();
    EXPECT_EQ(bustest::Journal().size(), 1u);  // held or released is not "went down"
}

TEST_F(UIStateManagerTest, SubStateRemovalNowOrAtTheNextStep) {
    UIStateManager* manager = Manager();
    auto* first = manager->AddSubState<SubA>();
    auto* second = manager->AddSubState<SubA>();
    EXPECT_NE(first, second);  // a second add of the same class is a second instance
    engine->StepFrame();
    bustest::Journal().clear();

    manager->RemoveSubState<SubA>();
    EXPECT_TRUE(bustest::Journal().empty());
    EXPECT_EQ(manager->GetSubState<SubA>(), nullptr);  // waiting for removal
    EXPECT_TRUE(manager->IsState<SubA>());
    engine->StepFrame();
    EXPECT_EQ(bustest::Journal(), (Lines{"SubA.exit", "SubA.exit"}));

    manager->AddSubStateImmediately<SubB>();
    bustest::Journal().clear();
    manager->RemoveSubStateImmediately<SubB>();
    EXPECT_EQ(bustest::Journal(), (Lines{"SubB.exit"}));
    EXPECT_FALSE(manager->IsState<SubB>());
}

struct TabModel {
    int entries = 0;
};
struct TabView : IMonoView<TabModel> {
    void OnEnter(TabModel* model) override {
        ++model->entries;
        bound = model;
    }
    TabModel* bound = nullptr;
};
struct UIStateManagerTestTab : BaseUISubStateT<TabModel, TabView> {};

TEST_F(UIStateManagerTest, AModelViewSubStateKeepsItsModelAndFindsItsViewAgain) {
    UIStateManager* manager = Manager();
    auto* tab = manager->AddSubStateImmediately<UIStateManagerTestTab>();
    ASSERT_NE(tab->Model(), nullptr);
    EXPECT_EQ(tab->View(), nullptr);  // no view in the scene: the model alone
    TabModel* model = tab->Model();
    manager->RemoveSubStateImmediately(tab);

    auto* view = platform::GameObject::Create("TabView")->AddComponent<TabView>();
    EXPECT_EQ(manager->AddSubStateImmediately<UIStateManagerTestTab>(), tab);
    EXPECT_EQ(tab->Model(), model);
    EXPECT_EQ(tab->View(), view);
    EXPECT_EQ(view->bound, model);
    manager->RemoveSubStateImmediately(tab);
    EXPECT_EQ(tab->View(), nullptr);

    manager->AddSubStateImmediately<UIStateManagerTestTab>();
    EXPECT_EQ(model->entries, 2);
}

}  // namespace
