/*
 * Runs the game without a visible window, opens the cheat popup over the lobby by an event, and
 * checks what is drawn and how it closes. The fixture owns the program run and the picture; each
 * test first calls ReachTheLobbyWithCheats, which launches, switches cheats on and waits for the
 * running world. The tests then step frames by hand, find the popup through the state manager and
 * address its parts by object path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "devtools/UISlotCheat.h"
#include "support/ProgramRun.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/ScreenSize.h"
#include "ui/UIPopCheatState.h"

namespace {

using testsupport::FRAME;

// The lobby with cheats switched on for the run, as the window draws it.
class CheatPopupScreenTest : public ::testing::Test {
protected:
    // SDL reads the driver name when its video starts, so this has to be set before Launch; the 1
    // replaces a value already in the environment.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override {
        // The picture is released while the run is still up, the reverse of the order they are
        // made in.
        picture.reset();
        run.Shutdown();
    }
    void ReachTheLobbyWithCheats() {
        run.Launch();
        GameConfig::Instance()->Cheat = true;
        picture = std::make_unique<testsupport::ScreenPicture>(1080, 1920);
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(picture->IsReady()) << picture->whyNot();
        ASSERT_TRUE(run.ReachRunningWorld());
    }

    testsupport::ProgramRun run{FRAME};
    std::unique_ptr<testsupport::ScreenPicture> picture;
};

// The cheat popup over the lobby, inside its panel.
TEST_F(CheatPopupScreenTest, TheSlotsAndTheRecordingButtonsAreDrawnOverTheLobbyInsideThePanel) {
    ASSERT_NO_FATAL_FAILURE(ReachTheLobbyWithCheats());

    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopCheat);
    run.engine->StepFrames(30, FRAME);
    picture->Save("cheat-popup.png");

    // The cast gives null both when no popup is open and when another kind is on top, so the
    // assert below covers both.
    auto* popup = dynamic_cast<UI::UIPopCheatState*>(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup);
    ASSERT_NE(popup, nullptr);
    const std::string root = testsupport::ScreenProbe::Of(*popup->View()->gameObject()).path();
    EXPECT_TRUE(picture->ShowsColour(testsupport::ScreenProbe(root + "/Panel"), 0.3));
    for (UI::UISlotCheat* slot : popup->View()->GetComponentsInChildren<UI::UISlotCheat>()) {
        const testsupport::ScreenProbe probe = testsupport::ScreenProbe::Of(*slot->gameObject());
        EXPECT_TRUE(probe.Shown());
    }
    const std::string firstText = root + "/Slots/UISlotCheat/Text";
    EXPECT_TRUE(picture->TextFits(testsupport::ScreenProbe(firstText)));
    EXPECT_TRUE(picture->TextFits(testsupport::ScreenProbe(root + "/Movie/BtnMovie/Text")));
    EXPECT_TRUE(testsupport::ScreenProbe(root + "/BtnClose").Shown());
}

// One tap on the X closes the popup, also while the toast of a cheat just pressed (the money it added) still stands
// over it: a toast tells and takes no tap.
TEST_F(CheatPopupScreenTest, OneTapOnTheCloseButtonClosesThePopupUnderAToast) {
    ASSERT_NO_FATAL_FAILURE(ReachTheLobbyWithCheats());
    // Reads the current popup afresh on each call, so the check after the tap does not rest on an
    // old pointer.
    const auto top = [] { return Tessary::UIStateManager::Instance()->GetCurState()->CurPopup; };
    // The first round closes the popup untouched, the second after pressing a slot; the second
    // opening relies on the first round having closed its popup.
    for (const bool pressFirst : {false, true}) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopCheat);
        run.engine->StepFrames(30, FRAME);
        auto* popup = dynamic_cast<UI::UIPopCheatState*>(top());
        ASSERT_NE(popup, nullptr) << pressFirst;
        // The path is kept as a string before any tap, so later probes need no pointer to a popup
        // that may be closing.
        const std::string root = testsupport::ScreenProbe::Of(*popup->View()->gameObject()).path();
        if (pressFirst) testsupport::ScreenProbe(root + "/Slots/UISlotCheat").Tap(*run.engine);
        testsupport::ScreenProbe(root + "/BtnClose").Tap(*run.engine);
        run.engine->StepFrames(5, FRAME);
        EXPECT_EQ(top(), nullptr) << pressFirst;
    }
}

}  // namespace
