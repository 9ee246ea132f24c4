#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/LogCapture.h"
#include "support/ProgramRun.h"
#include "support/ScreenProbe.h"

namespace lobbytest {

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* TOP_BAR = "UIRootLobby/Canvas/UILobbyTopView/Bar/";

// A popup that the tests register under a table row's name, so the row opens something.
class TestPopup : public Tessary::BaseUISubState {};
class OtherPopup : public Tessary::BaseUISubState {};

// The shipped game started as the program starts it, standing in the lobby's running main world.
class LobbyRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        run.Launch();
        ASSERT_TRUE(run.ReachRunningWorld()) << Said();
    }
    void TearDown() override { run.Shutdown(); }

    static Tessary::UIStateManager* UI() { return Tessary::UIStateManager::Instance(); }
    static Tessary::BaseUIState* Screen() { return UI()->GetCurState(); }
    // The open popups of the screen, oldest first.
    static std::vector<Tessary::BaseUISubState*> Popups() {
        std::vector<Tessary::BaseUISubState*> open;
        for (Tessary::BaseUISubState* p = Screen() != nullptr ? Screen()->CurPopup : nullptr; p != nullptr;
             p = p->PreState)
            open.insert(open.begin(), p);
        return open;
    }
    static testsupport::ScreenProbe Counter(const std::string& name) {
        return testsupport::ScreenProbe(std::string(TOP_BAR) + name);
    }
    void Frames(int n) { run.engine->StepFrames(n, FRAME); }
    void Seconds(double s) { Frames(static_cast<int>(s / FRAME + 0.5)); }
    std::string Said() const {
        std::string all;
        if (run.log)
            for (const auto& line : run.log->Lines()) all += line.text + "\n";
        return all;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : run.log->Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    testsupport::ProgramRun run{FRAME};
};

}  // namespace lobbytest
