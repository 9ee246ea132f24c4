#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/GameScenes.h"
#include "flow/IPlayerStart.h"
#include "modes/LobbyRunState.h"
#include "flow/TitleNeighbours.h"
#include "modes/TitleRunState.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/Reachability.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"
#include "tables/TableNeighbours.h"
#include "ui/lobby/UITitleView.h"
#include "ui/text/UIText.h"

namespace starttest {

// The player's start records as a test sets them; it counts the worlds it was asked to create.
class Player : public IPlayerStart {
public:
    bool termsAgree() const override { return terms; }
    void termsAgree(bool value) override { terms = value; }
    bool pushNoti() const override { return push; }
    void pushNoti(bool value) override { push = value; }
    bool IsFirstMainWorld() const override { return worlds.empty(); }
    void NewWorld(const std::string& worldKey) override { worlds.push_back(worldKey); }
    std::string GetMainWorldKey() const override { return worlds.empty() ? std::string() : worlds.back(); }

    bool terms = false;
    bool push = false;
    std::vector<std::string> worlds;
};

// The game as the program starts it, on a manual clock and a network that answers when the test says.
class GameStartFixture : public testsupport::FreshEngineTest {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        FreshEngineTest::SetUp();
        platform::Resources::Reset();
        platform::Reachability::SetManual(true);
        TableNeighbours::Register();
        GameScenes::Register();
        player = std::make_shared<Player>();
        TitleNeighbours::playerStart(player);
    }
    void TearDown() override {
        FreshEngineTest::TearDown();
        platform::Reachability::SetManual(false);
        platform::Resources::Reset();
    }

    void Start() { ASSERT_TRUE(platform::SceneManager::LoadScene("Intro")); }
    void Online() { platform::Reachability::Answer(platform::ReachabilityStatus::Verified); }
    void Offline() { platform::Reachability::Answer(platform::ReachabilityStatus::Offline); }

    // Steps frames until the condition holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine->StepFrame(FRAME);
        }
        return condition();
    }

    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    static bool InTitle() { return Game()->IsState<TitleRunState>(); }
    static bool InLobby() { return Game()->IsState<LobbyRunState>(); }
    static UITitleView* View() { return platform::Object::FindObjectOfType<UITitleView>(); }
    static Tessary::SeqProc* Sequence() { return platform::Object::FindObjectOfType<Tessary::SeqProc>(); }
    static std::string Status() { return View() != nullptr ? View()->txtStatus->text() : std::string(); }
    static int Step() { return Sequence() != nullptr ? Sequence()->currentStep() : -1; }
    static float Progress() { return Sequence() != nullptr ? Sequence()->progress() : 0.0f; }
    // The top popup of the current screen as a T; none when there is none or it is of another class.
    template <class T>
    static T* TopPopup() {
        const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
        return screen != nullptr ? dynamic_cast<T*>(screen->CurPopup) : nullptr;
    }

    testsupport::TempHome home;
    std::shared_ptr<Player> player;
};

}  // namespace starttest
