/*
 * Checks how the UI manager binds a scene's root, locks the screen and reports open popups.
 * OnChangeScene selects the root, and the popup and popover roots are then read through that
 * binding. PopupScreen reaches the same state from below through an installed screen, which looks
 * up the manager at each call. The manager is found in the scene and not created on demand, so the
 * tests also destroy it and check what callers then get.
 */
#include "ui/lobby/UIManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Tessary/FSM/StateClass.h"
#include "Tessary/State/BaseUISubState.h"
#include "flow/PopupScreen.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "scene/SceneChangeFixture.h"

using namespace scenetest;

namespace {

// Needs no behaviour: it only has to be on the popup stack.
class Popup : public Tessary::BaseUISubState {};

class UIManagerTest : public SceneChangeFixture {};

TEST_F(UIManagerTest, EachSceneTypeBindsItsKindOfRootAndTheOthersKeepTheBinding) {
    auto* plain = platform::GameObject::Create("UIRoot")->AddComponent<UIRootBase>();
    auto* popups = platform::GameObject::Create("PopupRoot")->transform();
    plain->UIPopupRoot = popups;
    auto* lobby = platform::GameObject::Create("UIRootLobby")->AddComponent<UIRootLobby>();
    auto* miniGame = platform::GameObject::Create("UIRootMiniGame")->AddComponent<UIRootMiniGame>();
    // Roots in the scene are not enough; nothing is bound before the first OnChangeScene.
    EXPECT_EQ(ui->root(), nullptr);
    EXPECT_EQ(ui->UIPopupRoot(), nullptr);

    struct Case {
        SceneType scene;
        UIRootBase* bound;
    };
    // The order matters, because the manager carries its binding from one case to the next. None
    // comes after MiniGame and must leave that root bound, while Event then has to switch back to
    // the lobby.
    for (const Case c :
         {Case{SceneType::Title, plain}, Case{SceneType::Intro, plain}, Case{SceneType::Lobby, lobby},
          Case{SceneType::Config, lobby}, Case{SceneType::MiniGame, miniGame}, Case{SceneType::None, miniGame},
          Case{SceneType::Event, lobby}, Case{SceneType::Game, lobby}}) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        ui->OnChangeScene(c.scene);
        EXPECT_EQ(ui->root(), c.bound);
    }
    EXPECT_EQ(ui->GetRootLobby(), lobby);

    ui->OnChangeScene(SceneType::Title);
    EXPECT_EQ(ui->UIPopupRoot(), popups);
    EXPECT_EQ(ui->UIPopoverRoot(), nullptr);
    // The bound root is a plain one, so asking for the lobby root gives null although a lobby root
    // still exists in the scene.
    EXPECT_EQ(ui->GetRootLobby(), nullptr);
    for (const int outside : {-2, 7}) {
        // Caught by hand because the message is checked too: it must name the argument.
        try {
            ui->OnChangeScene(static_cast<SceneType>(outside));
            ADD_FAILURE() << "no error for " << outside;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("sceneType"), std::string::npos);
        }
        // The refused value must not disturb the binding made for Title.
        EXPECT_EQ(ui->root(), plain);
    }
}

TEST_F(UIManagerTest, ItIsFoundInTheSceneNeverMadeAndOutlivesSceneLoads) {
    EXPECT_EQ(UIManager::Instance(), ui);
    platform::SceneManager::LoadScene("Lobby");
    EXPECT_EQ(UIManager::Instance(), ui);
    platform::Object::Destroy(ui->gameObject());
    // Asking after the destruction gives null, and the search below confirms that the question did
    // not create a new manager.
    EXPECT_EQ(UIManager::Instance(), nullptr);
    EXPECT_EQ(platform::Object::FindObjectOfType<UIManager>(), nullptr);
}

TEST_F(UIManagerTest, TheScreenLockAndWhetherAPopupIsOpen) {
    EXPECT_FALSE(ui->IsScreenLock());
    ui->ToggleScrenLock(true);
    EXPECT_TRUE(ui->IsScreenLock());
    ui->ToggleScrenLock(false);
    EXPECT_FALSE(ui->IsScreenLock());

    EXPECT_TRUE(ui->IsEmptyPopUp());
    // The popup is added through the screen machine, not the manager, so IsEmptyPopUp has to read
    // that machine.
    screen->AddPopup(Tessary::StateClass::Of<Popup>());
    EXPECT_FALSE(ui->IsEmptyPopUp());
}

TEST_F(UIManagerTest, BelowTheScreensThePopupRootAndTheLockAreThoseOfTheManagerOfTheMoment) {
    auto* plain = platform::GameObject::Create("UIRoot")->AddComponent<UIRootBase>();
    auto* popups = platform::GameObject::Create("PopupRoot")->transform();
    plain->UIPopupRoot = popups;
    ui->OnChangeScene(SceneType::Title);
    ASSERT_NE(PopupScreen::screen(), nullptr) << "the waking manager installs the screen";
    EXPECT_EQ(PopupScreen::PopupRoot().get(), popups);
    PopupScreen::ToggleScreenLock(true);
    EXPECT_TRUE(ui->IsScreenLock());
    PopupScreen::ToggleScreenLock(false);
    EXPECT_FALSE(ui->IsScreenLock());

    platform::Object::Destroy(ui->gameObject());
    EXPECT_EQ(PopupScreen::PopupRoot().get(), nullptr);
    PopupScreen::ToggleScreenLock(true);  // no manager: nothing to lock

    // With no screen installed, the lock request is only logged and the popup root stays null.
    PopupScreen::screen(nullptr);
    platform::LogCapture log;
    PopupScreen::ToggleScreenLock(true);
    EXPECT_EQ(PopupScreen::PopupRoot().get(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "screen lock on"));
}

// Uses no fixture, so it makes its own engine and resets the singletons on both sides. Otherwise a
// UI machine left by another test could answer, or one could leak out.
TEST(UIManagerWithoutMachineTest, NoUIMachineMeansNoPopupAndAskingMakesNone) {
    platform::Engine engine;
    Tessary::SingletonRegistry::ResetAll();
    auto* ui = platform::GameObject::Create("UIManager")->AddComponent<UIManager>();
    EXPECT_TRUE(ui->IsEmptyPopUp());
    // Checked after IsEmptyPopUp, which must not bring the machine to life just by asking.
    EXPECT_FALSE(Tessary::UIStateManager::IsValid());
    Tessary::SingletonRegistry::ResetAll();
}

}  // namespace
