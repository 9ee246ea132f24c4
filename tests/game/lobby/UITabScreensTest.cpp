#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "game/lobby/LobbyTabFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "rules/TutorialManager.h"
#include "platform/ui/RecyclingScrollList.h"
#include "tables/TopBarType.h"
#include "ui/factory/ManagerScrollController.h"
#include "ui/factory/PetScrollController.h"
#include "ui/lobby/LobbyProductFindHost.h"
#include "ui/tabs/IUITabList.h"
#include "ui/tabs/ManagerTabSortingHandler.h"
#include "ui/tabs/UITabEventFactoryState.h"
#include "ui/lobby/UILobbyTopView.h"
#include "ui/tabs/UITabFactoryTopView.h"
#include "ui/tabs/UITabFactoryView.h"
#include "ui/tabs/UITabManagerState.h"
#include "ui/tabs/UITabManagerView.h"
#include "ui/tabs/UITabTownView.h"
#include "ui/tabs/UITownBuilding.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using namespace lobbytest;

namespace {

// A manager or pet list that records what the tab asks of it.
class FakeList : public platform::Component, public IUITabList {
public:
    FakeList() : Component(false) {}
    // The filter is written as its enum number, so "enter 0" stands for FactoryType::None and
    // "refresh 4" for FactoryType::Sale. The world type is dropped from the record.
    void OnEnter(WorldType, FactoryType filter) override { calls.push_back("enter " + std::to_string(int(filter))); }
    void OnRefresh(FactoryType filter) override { calls.push_back("refresh " + std::to_string(int(filter))); }
    void OnExit() override { calls.push_back("exit"); }
    void OnJumpScrollToIndex(const std::string& key, float) override { calls.push_back("jump " + key); }
    std::vector<std::string> calls;
};

class UITabScreensTest : public LobbyTabFixture {
protected:
    // The indexes used below are 1 for the manager tab, 2 for the factory and 3 for the town. The
    // base type is returned, so callers cast to the view they expect.
    static UITabView* TabView(int index) { return UIManager::Instance()->GetLobbyTabView(index); }
    // Waiting comes before the message as well as after it, so calls can follow one another
    // directly and the checks after a call see the new tab.
    void ToTab(int index) {
        WaitChange();
        Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, index);
        WaitChange();
    }
};

TEST_F(UITabScreensTest, TheManagerTabSwitchesTheTopBarAndItsFilterStartsOverWithEachCategory) {
    Open(UnlockType::Manager);
    Open(UnlockType::Pet);
    auto* view = dynamic_cast<UITabManagerView*>(TabView(1));
    ASSERT_NE(view, nullptr);
    ManagerTabSortingHandler* handler = view->mansTabSortingHandler.get();
    auto* managers = view->gameObject()->AddComponent<FakeList>();
    auto* pets = view->gameObject()->AddComponent<FakeList>();
    // The two fakes must be in place before the first ToTab(1), because entering the tab already
    // calls the list that the handler points to. The same handler keeps using them through the
    // whole test.
    handler->scrollController = platform::WeakRef<platform::Component>(managers);
    handler->petScrollController = platform::WeakRef<platform::Component>(pets);

    // Opening the unlocks may have been heard too, so the record is emptied here and the count of
    // one top bar switch belongs to the tab change alone.
    Clear();
    ToTab(1);
    ASSERT_NE(UI()->GetSubState<UITabManagerState>(), nullptr);
    EXPECT_EQ(spy->Count(EventName::UI::OnSwitchingTopBar), 1);
    EXPECT_EQ(UIManager::Instance()->UILobbyTopView()->topBarChanger.current(), TopBarType::ShowPetCoin);
    EXPECT_EQ(view->txtTitle->text(), StringEx::ToLang("Lo_Tabs_2"));
    // Looks just for the separator between two numbers, so the check holds whatever amounts the
    // tables give.
    EXPECT_NE(view->txtCount->text().find(" / "), std::string::npos);

    // A filter, then pets and back: the filter is all again.
    handler->OnClickBtnFacIcon(static_cast<int>(FactoryType::Sale));
    EXPECT_EQ(managers->calls.back(), "refresh 4");
    // The size is compared because the last entry would read "refresh 4" whether or not a second
    // refresh had been recorded.
    const size_t before = managers->calls.size();
    handler->OnClickBtnFacIcon(static_cast<int>(FactoryType::Sale));
    EXPECT_EQ(managers->calls.size(), before) << "the filter in force again refreshes nothing";
    Tessary::UIStateManager::Send(EventName::UI::OnManagerTabTransition);
    EXPECT_EQ(pets->calls.back(), "enter 0");
    EXPECT_EQ(view->txtTitle->text(), StringEx::ToLang("Lo_UI_Pet"));
    Tessary::UIStateManager::Send(EventName::UI::OnManagerTabTransition);
    // The list is entered with 0 although Sale was chosen before the switch to pets, which shows
    // that the filter was dropped and not restored.
    EXPECT_EQ(managers->calls.back(), "enter 0");
    EXPECT_EQ(handler->facType, FactoryType::None);
    // The first filter button is the chosen one.
    const auto& buttons = handler->toggler->child();
    // Button 0 belongs to FactoryType::None and button 3 to FactoryType::Sale, the same mapping
    // that FilterIndex gives further down.
    EXPECT_TRUE(buttons[0]->_toggle);
    EXPECT_FALSE(buttons[3]->_toggle);

    // Leaving the tab gives the top bar back to the lobby's counters.
    ToTab(2);
    EXPECT_EQ(UIManager::Instance()->UILobbyTopView()->topBarChanger.current(), TopBarType::MainLobby);
}

// The shipped manager tab lists through its own grids: the managers first, the pets after the switch, one at a time.
TEST_F(UITabScreensTest, TheManagerTabShowsTheManagerGridThenThePetGrid) {
    Open(UnlockType::Manager);
    Open(UnlockType::Pet);
    auto* view = dynamic_cast<UITabManagerView*>(TabView(1));
    ASSERT_NE(view, nullptr);
    ManagerTabSortingHandler* handler = view->mansTabSortingHandler.get();
    // The casts confirm that the view comes with its real controllers. No fake is put in here, so
    // the counts below come from the game's own tables.
    auto* managers = dynamic_cast<UI::ManagerScrollController*>(handler->scrollController.get());
    auto* pets = dynamic_cast<UI::PetScrollController*>(handler->petScrollController.get());
    ASSERT_NE(managers, nullptr);
    ASSERT_NE(pets, nullptr);

    ToTab(1);
    EXPECT_FALSE(managers->managerKeys.empty());
    ASSERT_NE(managers->scroller.get(), nullptr);
    EXPECT_TRUE(managers->scroller->enabled());
    EXPECT_GT(managers->scroller->NumberOfCells(), 0);
    handler->OnClickBtnFacIcon(static_cast<int>(FactoryType::Sale));
    // Sale must leave some managers and None must bring back more. Comparing the two sizes proves
    // the filter narrows the list without fixing a number that a table change would break.
    const size_t sales = managers->managerKeys.size();
    EXPECT_GT(sales, 0u);
    handler->OnClickBtnFacIcon(static_cast<int>(FactoryType::None));
    EXPECT_GT(managers->managerKeys.size(), sales);

    // The switch has to do both halves: fill and enable the pet grid, then empty and disable the
    // manager grid. Checking the pets alone would miss two grids showing at once.
    Tessary::UIStateManager::Send(EventName::UI::OnManagerTabTransition);
    EXPECT_FALSE(pets->petKeys.empty());
    EXPECT_TRUE(pets->scroller->enabled());
    EXPECT_FALSE(managers->scroller->enabled());
    EXPECT_TRUE(managers->managerKeys.empty());
}

// Product discovery waits for the factory tab: the host reads the navigation's tab.
TEST_F(UITabScreensTest, TheProductFindHostReportsTheNavigationTab) {
    // One host object serves all three checks. It holds no copy of the tab, so its answer must
    // change between the calls as the navigation moves.
    const LobbyProductFindHost host;
    EXPECT_EQ(host.GetCurBottomTab(), IProductFindHost::FACTORY_TAB) << "the lobby opens on the factory";
    Open(UnlockType::Manager);
    ToTab(1);
    EXPECT_EQ(host.GetCurBottomTab(), 1);
    ToTab(2);
    EXPECT_EQ(host.GetCurBottomTab(), IProductFindHost::FACTORY_TAB);
}

// FilterIndex is static and needs no lobby, so this is a plain TEST without the fixture. The enum
// number is not the button index: Sale is number 4 but sits on button 3, since two types share
// button 1.
TEST(ManagerTabSortingHandlerTest, DismantleAndProduceShareTheirFilterButton) {
    struct Row {
        FactoryType type;
        int button;
    };
    for (const Row& row : {Row{FactoryType::None, 0}, Row{FactoryType::Dismantle, 1}, Row{FactoryType::Produce, 1},
                           Row{FactoryType::Manufacture, 2}, Row{FactoryType::Sale, 3},
                           Row{FactoryType::Pachinko, 4}})
        EXPECT_EQ(ManagerTabSortingHandler::FilterIndex(row.type), row.button) << static_cast<int>(row.type);
}

TEST_F(UITabScreensTest, TheQuestHolderRisesTwiceAndComesBackWhereItWas) {
    auto* view = dynamic_cast<UITabFactoryView*>(TabView(2));
    ASSERT_NE(view, nullptr);
    platform::Transform* holder = view->topView->questHolder.get();
    // The height is read before any message, and both checks are made against it, so the test does
    // not depend on where the prefab places the holder.
    const float start = holder->localPosition().y;
    // The second message comes three frames after the first, while a move may still be running.
    // The final height must be 520 above the start regardless of how far the first move had got by
    // then.
    Tessary::UIStateManager::Send(EventName::UI::FocusFactory);
    Frames(3);
    Tessary::UIStateManager::Send(EventName::UI::FocusFactory);
    Seconds(1.0);
    EXPECT_NEAR(holder->localPosition().y, start + 520.0f, 1e-3);
    // Back at once, while the first move back still runs.
    Tessary::UIStateManager::Send(EventName::UI::UnFocusFactory);
    // Two frames are too short for the way back to finish, so the second UnFocusFactory meets a
    // moving holder. Taking that moment's height as a base would end it away from the start.
    Frames(2);
    Tessary::UIStateManager::Send(EventName::UI::UnFocusFactory);
    Seconds(1.0);
    EXPECT_NEAR(holder->localPosition().y, start, 1e-3);
}

TEST_F(UITabScreensTest, TownBuildingsShowTheirUnlockLevelAndTheLaboratoryTeachesFirst) {
    // Lab and Laboratory are separate unlocks. Opening the first leaves the laboratory building
    // locked, which the tap without any message below relies on.
    Open(UnlockType::Lab);
    ToTab(3);
    auto* view = dynamic_cast<UITabTownView*>(TabView(3));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->buildings.size(), 3u);
    // The building is picked by its place in the list, so its type is asserted next. A changed
    // order then stops the test here instead of failing on the wrong building's text.
    UITownBuilding* laboratory = view->buildings[2].get();
    ASSERT_EQ(laboratory->type, TownBuildingType::Laboratory);
    // The level is read from the unlock manager and put through the same language format, so the
    // expected text follows the tables and the language in use.
    const int level = UnlockManager::In()->GetUnlockWorldLevel(UnlockType::Laboratory);
    EXPECT_EQ(laboratory->txtUnlock->text(),
              Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_UnlockLV_1"), level));
    // Locked: a tap does nothing.
    Clear();
    laboratory->OnBtnClick();
    EXPECT_TRUE(spy->heard.empty());

    // The run skips tutorials so the world start is not held by the first one; the laboratory's may play now.
    GameConfig::Instance()->SkipTutorial = false;
    Open(UnlockType::Laboratory);
    // RefreshAsset is sent after the unlock so that the building can take up its new state. The
    // record is cleared only after that, to keep both steps out of the counts below.
    Tessary::UIStateManager::Send(EventName::UI::RefreshAsset);
    Clear();
    laboratory->OnBtnClick();
    EXPECT_EQ(spy->Count(EventName::Tutorial::OnStartTutorial), 1);
    EXPECT_EQ(spy->Count(EventName::UI::OpenUILaboratory), 0);
    // Once its tutorial was played, the laboratory opens.
    TutorialManager::In()->isPlaying = false;
    User::data()->playInfo()->SetTutorialPlayed(TutorialManager::LABORATORY_TUTORIAL);
    Clear();
    laboratory->OnBtnClick();
    EXPECT_EQ(spy->Count(EventName::UI::OpenUILaboratory), 1);
    EXPECT_EQ(spy->Count(EventName::Tutorial::OnStartTutorial), 0);

    // The three buildings have the values 0 to 2, so 3 is the first one outside. It must throw
    // rather than fall back to some unlock type.
    EXPECT_THROW((void)UITownBuilding::GetUnlockType(static_cast<TownBuildingType>(3)), std::out_of_range);
}

// With tutorials skipped the laboratory's tutorial cannot start; the laboratory opens rather than never.
TEST_F(UITabScreensTest, TheLaboratoryOpensWhenItsTutorialCannotStart) {
    Open(UnlockType::Laboratory);
    auto* view = dynamic_cast<UITabTownView*>(TabView(3));
    UITownBuilding* laboratory = view->buildings[2].get();
    // The key goes into the manager's runtime list and not into PlayInfo. The last check then
    // looks for it in PlayInfo, where the tap has to have left it.
    TutorialManager::In()->runtimePlayedTutorials.push_back(TutorialManager::LABORATORY_TUTORIAL);
    Clear();
    laboratory->OnBtnClick();
    EXPECT_EQ(spy->Count(EventName::UI::OpenUILaboratory), 1);
    EXPECT_TRUE(User::data()->playInfo()->IsPlayedTutorial(TutorialManager::LABORATORY_TUTORIAL));
}

// An event tab reads the player's event world, whose number is its world type.
TEST_F(UITabScreensTest, EventTabsBindTheirModelToTheEventWorld) {
    auto world = User::data()->world();
    world->eventNo = static_cast<int>(WorldType::Galaxy);
    // This key is put on the Galaxy data alone, so finding it in the model shows that eventNo led
    // there.
    world->GetData(WorldType::Galaxy).wKey = std::string("W_Galaxy_Test");
    // The state is built on the stack and its model step is called directly, so no tab has to be
    // entered and no view takes part.
    UITabEventFactoryState state;
    state.OnEnterModel();
    ASSERT_NE(state.Model(), nullptr);
    EXPECT_EQ(state.Model()->worldKey, "W_Galaxy_Test");
}

}  // namespace
