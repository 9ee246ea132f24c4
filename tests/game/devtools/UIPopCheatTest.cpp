/*
 * Drives the cheat popup with UI messages and button presses, on the lobby's screen and on the
 * event world's. The fixture registers the popup's template before a test sends anything; a test
 * then enters a screen, asks for the popup and reads the screen's CurPopup. The Cheat flag in
 * GameConfig decides the outcome: off leaves a warning in the log and no popup, on brings the
 * popup up.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "devtools/CheatPopupTemplate.h"
#include "devtools/UISlotCheat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "tessary/state/BusFixture.h"
#include "ui/UIPopCheatState.h"
#include "ui/quick/UICheat.h"
#include "ui/lobby/UIEventRunState.h"
#include "ui/lobby/UILobbyRunState.h"
#include "ui/lobby/UIPopupClasses.h"

namespace {

// The key is path and name joined. TearDown needs this same string to take the registered template
// out again.
const std::string TEMPLATE = std::string(UI::UIPopCheatParam::POPUP_PATH) + UI::UIPopCheatParam::POPUP_NAME;

class UIPopCheatTest : public bustest::BusFixture {
protected:
    void SetUp() override {
        BusFixture::SetUp();
        UIPopupClasses::Register();
        CheatPopupTemplate::Register();
    }
    void TearDown() override {
        platform::Prefab::Unregister(TEMPLATE);
        BusFixture::TearDown();
    }
    // The lobby's screen, then the event world's, each entered just before `check` runs on it.
    template <class TCheck>
    static void OnEachScreen(TCheck check) {
        // The checks assert inside a lambda, and a failed ASSERT returns only from that lambda, so
        // the event world is still checked when the lobby fails.
        check(Tessary::UIStateManager::Instance()->SetNextStateImmediately<UILobbyRunState>());
        check(Tessary::UIStateManager::Instance()->SetNextStateImmediately<UIEventRunState>());
    }
    // Null both when no popup is open and when the open one is of another type.
    static UI::UIPopCheatState* Top(Tessary::BaseUIState* screen) {
        return dynamic_cast<UI::UIPopCheatState*>(screen->CurPopup);
    }
};

TEST_F(UIPopCheatTest, WithCheatsOffTheMessageOpensNothingOnEitherScreen) {
    ASSERT_FALSE(GameConfig::Instance()->Cheat);
    OnEachScreen([](Tessary::BaseUIState* screen) {
        ASSERT_NE(screen, nullptr);
        // Created after the screen is entered and anew for each screen, so the count of one covers
        // this send alone.
        platform::LogCapture log;
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopCheat);
        EXPECT_EQ(screen->CurPopup, nullptr);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("Cheats are off: the cheat popup stays closed"));
    });
}

TEST_F(UIPopCheatTest, TheOpenPopupIsDeafToTheBackKeyAndClosesByItsOwnButton) {
    GameConfig::Instance()->Cheat = true;
    OnEachScreen([](Tessary::BaseUIState* screen) {
        ASSERT_NE(screen, nullptr);
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopCheat);
        UI::UIPopCheatState* popup = Top(screen);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->View(), nullptr);
        std::vector<UI::UISlotCheat*> slots = popup->View()->GetComponentsInChildren<UI::UISlotCheat>();
        EXPECT_EQ(slots.size(), CheatPopupTemplate::Slots().size());

        Tessary::UIStateManager::Send(EventName::OnClickBackKey);
        Tessary::UIStateManager::Send(EventName::ClosePopup);
        // Comparing with the first pointer also catches another popup standing in its place.
        EXPECT_EQ(Top(screen), popup);

        platform::Transform* close = popup->View()->transform()->Find("BtnClose");
        ASSERT_NE(close, nullptr);
        // Goes through the Button component and not a view method, so the button's wiring is
        // tested too.
        ASSERT_TRUE(close->gameObject()->GetComponent<platform::Button>()->Click());
        EXPECT_EQ(screen->CurPopup, nullptr);
    });
}

// The lobby's cheat button shows only while cheats are on; pressed, it opens the popup on the screen it is on.
TEST_F(UIPopCheatTest, TheCheatButtonShowsOnlyWithCheatsOnAndOpensThePopup) {
    auto* button = platform::GameObject::Create("Cheat")->AddComponent<UICheat>();
    auto* body = platform::GameObject::Create("Body");
    body->transform()->SetParent(button->transform(), false);
    button->body = body;
    ASSERT_FALSE(GameConfig::Instance()->Cheat);
    button->OnEnter();
    EXPECT_FALSE(button->IsShown());

    GameConfig::Instance()->Cheat = true;
    // The flag changed after the first OnEnter, so the button is entered again before it is read.
    button->OnEnter();
    EXPECT_TRUE(button->IsShown());
    Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->SetNextStateImmediately<UILobbyRunState>();
    ASSERT_NE(screen, nullptr);
    button->OnBtnCheat();
    EXPECT_NE(Top(screen), nullptr);
}

}  // namespace
