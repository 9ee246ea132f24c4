/*
 * Calls the pointer handlers of the game's button components directly and steps the engine in 0.02
 * s frames to watch scale, sound, listeners and handle position. The fixture builds a working
 * sound path first: a one-row sound table, a sound manager with its player, and a backend that
 * records what is played. On top of it stands a button object with an image, the platform button
 * and the component under test. The close button, the switch and the tooltip build their own
 * objects inside their tests.
 */
#include "ui/button/ButtonEx.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tessary/Sound/SoundPlayer.h"
#include "flow/FlowNeighbours.h"
#include "flow/ISoundTable.h"
#include "flow/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"
#include "ui/UIPopupView.h"
#include "ui/button/ButtonClose.h"
#include "ui/button/UISettingToggle.h"
#include "ui/button/UITooltip.h"

namespace {

// A sound table that knows a single key, the common click. Any other key finds no row, so a click
// that asked for another sound would not be counted as Button_Common.
class ClickRows : public ISoundTable {
public:
    std::optional<Row> GetTableSoundData(const std::string& key) const override {
        if (key == "Sound_Sfx_Button_Common") return Row{"Button_Common", "Sfx", "Sfx", "Sfx"};
        return std::nullopt;
    }
    const std::string* GetRandInGroup(const std::string&) const override { return nullptr; }
    std::optional<std::string> GetEventBgmKey(WorldType) const override { return std::nullopt; }
    bool Has3dSound(const std::string&) const override { return false; }  // nothing placed
};

// A popup view that counts its closes.
struct CountingView : platform::Component, UI::UIPopupView {
    void OnClose() override { ++closes; }
    int closes = 0;
};

class ButtonExTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // Resources are reset both before and after each test, so nothing loaded by one test is
        // found by the next.
        platform::Resources::Reset();
        platform::AudioSystem::SetBackend(&backend);
        // The table must be in place before the sound manager is initialized below.
        FlowNeighbours::soundTable(std::make_shared<ClickRows>());
        auto* sound = platform::GameObject::Create("SoundManager");
        // The player is created as a child of the manager object, and before the manager component
        // is added and initialized.
        platform::GameObject::Create("SoundPlayer", sound->transform())->AddComponent<Tessary::SoundPlayer>();
        sound->AddComponent<SoundManager>()->Initialize();

        platform::GameObject* go = platform::GameObject::CreateWith<platform::RectTransform>("Btn");
        go->AddComponent<platform::Image>();
        button = go->AddComponent<platform::Button>();
        // Added last, when the image and the button it works with are already on the object.
        ex = go->AddComponent<UI::ButtonEx>();
    }
    void TearDown() override {
        // The audio system holds a plain pointer to the fixture's backend member, so it is taken
        // back while that member still exists.
        platform::AudioSystem::SetBackend(nullptr);
        FreshEngineTest::TearDown();
        platform::Resources::Reset();
    }
    // The press scale is read on x alone; at rest it is 1.
    float Scale() const { return ex->transform()->localScale().x; }

    testsupport::TempHome home;
    platform::RecordingAudioBackend backend;
    platform::Button* button = nullptr;
    UI::ButtonEx* ex = nullptr;
    platform::PointerEventData at;
};

TEST_F(ButtonExTest, PressShrinksOnRealTimeAndTheButtonsOwnTintIsOff) {
    // The platform button's own transition must be off, or two effects would answer the same
    // press.
    EXPECT_EQ(button->transition(), platform::Button::Transition::None);
    platform::Time::timeScale(0.0f);  // paused: the press still plays
    ex->OnPointerDown(at);
    // Six frames make 0.12 s of real time, enough for the shrink to reach 0.96 and stay there.
    // With a time scale of 0, a tween on game time would still be at 1.
    engine->StepFrames(6, 0.02);
    EXPECT_NEAR(Scale(), 0.96f, 1e-4f);
    ex->OnPointerUp(at);
    engine->StepFrames(5, 0.02);  // half the release: past the rest, overshooting
    EXPECT_GT(Scale(), 1.0f);
    // Eleven frames, or 0.22 s, since the release: the overshoot has settled back to 1.
    engine->StepFrames(6, 0.02);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    // Kept: the second press replays the same tween.
    const platform::Tweener first = ex->inTweener;
    ex->OnPointerDown(at);
    // Comparing the handles shows that a second press does not build a new tween.
    EXPECT_EQ(ex->inTweener, first);
    platform::Time::timeScale(1.0f);
}

TEST_F(ButtonExTest, ANonInteractableButtonDoesNotShrinkButStillSounds) {
    button->interactable(false);
    ex->OnPointerDown(at);
    engine->StepFrames(6, 0.02);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    ex->OnPointerClick(at);
    // The played sounds are counted after a frame has run, not straight after the click.
    engine->StepFrame();
    EXPECT_EQ(backend.CountPlayed("Button_Common"), 1u);
}

TEST_F(ButtonExTest, DisablingMidPressLeavesTheRestScale) {
    ex->OnPointerDown(at);
    // 0.04 s is well inside the shrink, so the scale is between 1 and 0.96 when the component is
    // disabled.
    engine->StepFrames(2, 0.02);
    ex->enabled(false);
    // These frames would let a tween that was still alive move the scale again; the rest scale has
    // to hold through them.
    engine->StepFrames(6, 0.02);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(ex->inTweener.IsActive());
}

TEST_F(ButtonExTest, ACloseButtonKeepsOneListenerThroughEnablesAndDisables) {
    platform::GameObject* popup = platform::GameObject::Create("Popup");
    auto* view = popup->AddComponent<CountingView>();
    platform::GameObject* go = platform::GameObject::Create("Close", popup->transform());
    auto* closeButton = go->AddComponent<platform::Button>();
    go->AddComponent<platform::Image>();
    auto* close = go->AddComponent<UI::ButtonClose>();
    // Together with the enable on creation this makes four enables. A listener added on each
    // enable and never removed would close the view four times on one click.
    for (int i = 0; i < 3; ++i) {
        close->enabled(false);
        close->enabled(true);
    }
    closeButton->Click();
    EXPECT_EQ(view->closes, 1);
    close->Toggle(false);
    EXPECT_FALSE(closeButton->interactable());
    // Toggling off also stops the image from catching pointer rays, besides making the button
    // non-interactable.
    EXPECT_FALSE(go->GetComponent<platform::Image>()->raycastTarget());
}

TEST_F(ButtonExTest, TheSwitchEndsWhereItWasLastSentAndTheTooltipFlips) {
    platform::GameObject* go = platform::GameObject::Create("Switch");
    platform::GameObject* handleObject = platform::GameObject::CreateWith<platform::RectTransform>("Handle");
    auto* handleRect = static_cast<platform::RectTransform*>(handleObject->transform());
    handleRect->anchoredPosition(platform::Vector2(-30, 0));
    auto* handle = handleObject->AddComponent<platform::Image>();
    // Adding the component to an active object would wake it before the handle is assigned, and
    // the offset is taken from the handle on waking.
    go->SetActive(false);
    auto* toggle = go->AddComponent<UI::UISettingToggle>();
    toggle->handle = handle;
    go->SetActive(true);  // wakes with its handle
    // The handle stands at x = -30, and the offset is kept as the positive distance 30: on is +30
    // and off is -30.
    EXPECT_FLOAT_EQ(toggle->_handleOffset, 30.0f);
    toggle->SetToggle(true, true);
    // Read with no frame in between, so the call with a true second argument must move the handle
    // at once. The next call passes false and is given 0.2 s to arrive.
    EXPECT_FLOAT_EQ(handleRect->localPosition().x, 30.0f);
    toggle->SetToggle(false, false);
    engine->StepFrames(10, 0.02);
    EXPECT_FLOAT_EQ(handleRect->localPosition().x, -30.0f);

    auto* tooltip = platform::GameObject::Create("Tip")->AddComponent<UI::UITooltip>();
    platform::GameObject* tip = platform::GameObject::Create("Bubble");
    tip->SetActive(false);
    tooltip->tips = tip;
    // Entering flips the bubble: hidden becomes shown here, and the second enter below hides it
    // again.
    tooltip->OnPointerEnter(at);
    EXPECT_TRUE(tip->activeSelf());
    tooltip->OnPointerExit(at);
    EXPECT_TRUE(tip->activeSelf());  // only the next touch closes it
    tooltip->OnPointerEnter(at);
    EXPECT_FALSE(tip->activeSelf());
}

}  // namespace
