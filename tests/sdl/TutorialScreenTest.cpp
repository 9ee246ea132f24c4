#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/TutorialMachine.h"
#include "rules/UITutorialModel.h"
#include "rules/UITutorialState.h"
#include "support/ProgramRun.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/ScreenSize.h"

namespace {

using testsupport::FRAME;

testsupport::ScreenProbe Part(const std::string& path) { return testsupport::ScreenProbe("UIRootLobby/Tutorial/" + path); }

std::string Page() {
    auto* state = Tessary::UIStateManager::Instance()->GetSubState<UITutorialState>();
    const TutorialMachine* machine =
        state != nullptr && state->Model() != nullptr ? state->Model()->tutoMachine.get() : nullptr;
    return machine != nullptr ? machine->curTutoKey() : std::string();
}

// A new player's run with the tutorial playing, drawn as the window draws it.
class TutorialScreenTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override {
        picture.reset();
        run.Shutdown();
    }

    // Starts the game and taps through the first dialog line to the first FingerTouch page, past its zoom.
    void ReachTheFirstFingerTouchPage() {
        run.playTutorials = true;
        run.Launch();
        picture = std::make_unique<testsupport::ScreenPicture>(1080, 1920);
        ASSERT_TRUE(picture->IsReady()) << picture->whyNot();
        ASSERT_TRUE(run.ReachRunningWorld());
        // A player taps the line itself: the words and the speaker must let the tap through to the dialog.
        const testsupport::ScreenProbe next = Part("UITutorialDialog/Box/TxtMsg");
        ASSERT_TRUE(run.RunUntil([] { return Part("UITutorialDialog/Box").Shown(); }, 5.0));
        // The first tap hurries the line, the second ends it.
        run.engine->StepFrames(120, FRAME);
        next.Tap(*run.engine);
        run.engine->StepFrames(60, FRAME);
        next.Tap(*run.engine);
        ASSERT_TRUE(run.RunUntil([] { return Page() == "Tutorial_FirstStart_2"; }, 2.0));
        run.engine->StepFrames(30, FRAME);  // past the zoom
    }

    testsupport::ProgramRun run{FRAME};
    std::unique_ptr<testsupport::ScreenPicture> picture;
};

}  // namespace

// A new player's first FingerTouch page as the window draws it: the spotlight's frame around the junk and the
// finger on it, with the first line's dialog gone.
TEST_F(TutorialScreenTest, TheFirstFingerTouchPageFramesItsTargetAndPointsAtIt) {
    ASSERT_NO_FATAL_FAILURE(ReachTheFirstFingerTouchPage());
    picture->Save("tutorial-first-finger.png");

    EXPECT_FALSE(Part("UITutorialDialog/Box").Shown());
    for (const char* edge : {"EdgeTop", "EdgeBottom", "EdgeLeft", "EdgeRight"}) {
        const testsupport::ScreenProbe bar = Part(std::string("UIFocus/Spot/") + edge);
        EXPECT_TRUE(bar.Shown()) << edge;
        EXPECT_TRUE(picture->ShowsColour(bar, 0.5)) << edge;
    }
    const testsupport::ScreenProbe finger = Part("UIFinger/Finger");
    ASSERT_TRUE(finger.Shown());
    EXPECT_TRUE(picture->ShowsGlyphs(finger, testsupport::ScreenPicture::ManifestColour(finger)));
    // The finger stands inside the frame, on the target.
    const auto frame = Part("UIFocus/Spot").Corners();
    const platform::Vector2 tip = finger.Centre();
    EXPECT_GT(tip.x, frame[0].x);
    EXPECT_LT(tip.x, frame[1].x);
    EXPECT_GT(tip.y, frame[0].y);
    EXPECT_LT(tip.y, frame[1].y);
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

// A popup opened while the finger points (the settings, from the top bar's gear) covers the page: the finger and the
// spotlight's frame stay under the popup until it closes, and then point again at their target.
TEST_F(TutorialScreenTest, APopupOpenedWhileTheFingerPointsCoversTheFinger) {
    ASSERT_NO_FATAL_FAILURE(ReachTheFirstFingerTouchPage());
    const testsupport::ScreenProbe finger = Part("UIFinger/Finger");
    ASSERT_TRUE(finger.Shown());

    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopSetting);
    run.engine->StepFrames(30, FRAME);
    ASSERT_NE(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup, nullptr);
    picture->Save("tutorial-finger-under-popup.png");
    EXPECT_FALSE(finger.Shown());
    EXPECT_FALSE(Part("UIFocus/Spot").Shown());

    Tessary::UIStateManager::Send(EventName::ClosePopup);
    run.engine->StepFrames(5, FRAME);
    EXPECT_EQ(Tessary::UIStateManager::Instance()->GetCurState()->CurPopup, nullptr);
    EXPECT_TRUE(finger.Shown());
    EXPECT_TRUE(Part("UIFocus/Spot").Shown());
    EXPECT_EQ(Page(), "Tutorial_FirstStart_2");
}
