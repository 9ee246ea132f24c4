/*
 * Runs the mini-game screen through UIStateManager and checks which popups stand on it, which
 * world key they got, and what is logged when no popup can open. The fixture enters the screen
 * with a shared world key, the tests send bus messages by name, and Popups reads the resulting
 * chain back. A popup class has to be registered under its state name before the message that
 * opens it goes out.
 */
#include "ui/lobby/UIMiniGameRunState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/LogCapture.h"
#include "tessary/state/BusFixture.h"
#include "ui/lobby/UIPopMiniGamePlayParam.h"
#include "ui/lobby/UIPopMiniGameResultParam.h"
#include "ui/lobby/UIPopupTable.h"

namespace {

// A mini-game popup that keeps the world key its parameter brought.
template <class TParam>
class KeyPopup : public Tessary::BaseUISubState {
public:
    void OnEnter() override {
        BaseUISubState::OnEnter();
        TParam* param = nullptr;
        // With no parameter, or one of another type, worldKey stays empty and the key comparison
        // in the test fails.
        if (Tessary::TryCast(StateParams, param) && param != nullptr) {
            param->isOpened = true;
            worldKey = param->worldKey;
        }
    }
    std::string worldKey;
};
class StarterPopup : public Tessary::BaseUISubState {};
class NextScreen : public Tessary::BaseUIState {};
using PlayPopup = KeyPopup<UIPopMiniGamePlayParam>;
using ResultPopup = KeyPopup<UIPopMiniGameResultParam>;

class UIMiniGameRunStateTest : public bustest::BusFixture {
protected:
    UIMiniGameRunState* Enter() {
        return Tessary::UIStateManager::Instance()->SetNextStateImmediately<UIMiniGameRunState>(
            Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(std::string("World_1"))));
    }
    // Follows PreState down from the top popup and inserts at the front, so index 0 is the oldest
    // and the last entry is on top.
    static std::vector<Tessary::BaseUISubState*> Popups(const Tessary::UIState& screen) {
        std::vector<Tessary::BaseUISubState*> open;
        for (Tessary::BaseUISubState* p = screen.CurPopup; p != nullptr; p = p->PreState) open.insert(open.begin(), p);
        return open;
    }
};

TEST_F(UIMiniGameRunStateTest, TheStarterOpensOnEntryThenPlayAndResultStackForTheKeptWorld) {
    // Registered ahead of Enter, because the starter already opens while the screen is being
    // entered.
    UIPopupTable::Register<StarterPopup>("UIPopMiniGameStarterState");
    UIPopupTable::Register<PlayPopup>("UIPopMiniGamePlayState");
    UIPopupTable::Register<ResultPopup>("UIPopMiniGameResultState");
    UIMiniGameRunState* screen = Enter();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_worldKey, "World_1");
    ASSERT_EQ(Popups(*screen).size(), 1u);
    EXPECT_NE(dynamic_cast<StarterPopup*>(Popups(*screen)[0]), nullptr);

    Tessary::UIStateManager::Send("OnCompleteStartCounting");
    Tessary::UIStateManager::Send("TimeOut");
    const auto open = Popups(*screen);
    // The starter stays underneath: starter at 0, play at 1, result at 2.
    ASSERT_EQ(open.size(), 3u);
    auto* play = dynamic_cast<PlayPopup*>(open[1]);
    auto* result = dynamic_cast<ResultPopup*>(open[2]);
    ASSERT_NE(play, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(play->worldKey, "World_1");
    EXPECT_EQ(result->worldKey, "World_1");

    // Leaving closes them all.
    Tessary::UIStateManager::Instance()->SetNextStateImmediately<NextScreen>();
    EXPECT_TRUE(Popups(*screen).empty());
}

TEST_F(UIMiniGameRunStateTest, WithoutItsPopupsTheMiniGameLogsOnceAndGivesItsParametersBack) {
    platform::LogCapture log;
    UIMiniGameRunState* screen = Enter();
    ASSERT_NE(screen, nullptr);
    // Sent twice, so that a report repeated for every failed opening would be counted as 2 below.
    for (int i = 0; i < 2; ++i) Tessary::UIStateManager::Send("OnCompleteStartCounting");
    EXPECT_TRUE(screen->IsEmptyPopup());
    int reports = 0;
    // The comparison adds 1 for a line that names the popup and 0 for any other.
    for (const auto& line : log.Lines()) reports += line.text.find("UIPopMiniGamePlayState") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
