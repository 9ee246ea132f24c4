/*
 * Drives a button's press and release tweens and checks the object's scale after stepped frames.
 * The fixture builds a new object with a button and its animation for each test. Two tests call
 * the pointer handlers directly, one feeds pointer input through the engine, and the last checks a
 * localised label instead of the animation. Handlers start tweens, so frames have to be stepped
 * before the scale is read.
 */
#include <gtest/gtest.h>

#include "Tessary/TessaryContext.h"
#include "Tessary/UI/ButtonAnimation.h"
#include "Tessary/UI/TextMeshProUGUILocalize.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Label.h"
#include "support/FreshEngineTest.h"

namespace {

class ButtonAnimationTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        object = platform::GameObject::Create("Button");
        button = object->AddComponent<platform::Button>();
        animation = object->AddComponent<Tessary::ButtonAnimation>();
        // Wired by hand: the tests do not rely on the animation finding the button beside it.
        animation->button = button;
    }
    float Scale() const { return object->transform()->localScale().x; }

    platform::GameObject* object = nullptr;
    platform::Button* button = nullptr;
    Tessary::ButtonAnimation* animation = nullptr;
};

TEST_F(ButtonAnimationTest, APressShrinksAndAReleaseSpringsBackEvenWhenNotInteractable) {
    animation->OnPointerDown({});
    // Two steps of 0.1 make 0.2 seconds, by which time the shrink to 0.96 has to be finished.
    engine->StepFrames(2, 0.1);
    EXPECT_NEAR(Scale(), 0.96f, 1e-4f);
    animation->OnPointerUp({});
    engine->StepFrames(3, 0.1);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);

    button->interactable(false);
    // Half size is an end of neither tween, so an unchanged 0.5 shows that the press did nothing
    // and a later 1.0 shows that the release did run.
    object->transform()->localScale(platform::Vector3(0.5f, 0.5f, 0.5f));
    animation->OnPointerDown({});
    engine->StepFrame(0.05);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);  // no shrink
    animation->OnPointerUp({});  // the kept release tween replays from where it first started
    engine->StepFrames(3, 0.1);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

// The event system hands it the press and the release of a pointer over the button's picture.
TEST_F(ButtonAnimationTest, ThePointerReachesItThroughTheEventSystem) {
    auto* canvas = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
    canvas->AddComponent<platform::Canvas>();
    auto* pressable = platform::GameObject::CreateWith<platform::RectTransform>("Pressable", canvas->transform());
    auto* rect = static_cast<platform::RectTransform*>(pressable->transform());
    rect->anchorMin({0, 0});
    rect->anchorMax({0, 0});
    // With both anchors on one corner, sizeDelta is the full size and anchoredPosition an offset
    // from that corner, so the pointer fed at (540, 960) falls on the rectangle.
    rect->sizeDelta({200, 100});
    rect->anchoredPosition({540, 960});
    pressable->AddComponent<platform::Image>();
    auto* pressed = pressable->AddComponent<Tessary::ButtonAnimation>();
    pressed->button = pressable->AddComponent<platform::Button>();

    platform::Input::FeedPointerButton(0, true, {540, 960});
    // Input is delivered while frames run, so one step more than in the direct test leaves room
    // for delivery as well as the shrink.
    engine->StepFrames(3, 0.1);
    EXPECT_NEAR(pressable->transform()->localScale().x, 0.96f, 1e-4f);
    platform::Input::FeedPointerButton(0, false, {540, 960});
    engine->StepFrames(3, 0.1);
    EXPECT_NEAR(pressable->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(ButtonAnimationTest, DisabledMidPressItShowsFullScaleAgain) {
    animation->OnPointerDown({});
    // A single 0.05 step leaves the shrink part way, so the object is disabled while the tween is
    // still running.
    engine->StepFrame(0.05);
    object->SetActive(false);
    object->SetActive(true);
    // Further frames after enabling show that the interrupted shrink does not resume.
    engine->StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(animation->inTweener.IsValid());
}

TEST_F(ButtonAnimationTest, ALocalisedLabelReadsTheChosenTextTable) {
    auto* labelObject = platform::GameObject::Create("Label");
    // Inactive while it is filled in, so that text, user type and key are all set before the
    // component first becomes active.
    labelObject->SetActive(false);
    auto* label = labelObject->AddComponent<platform::Label>();
    auto* localize = labelObject->AddComponent<Tessary::TextMeshProUGUILocalize>();
    localize->text = label;
    localize->userType = Tessary::TessaryUser::Core;
    localize->localizeKey = "Ok";
    labelObject->SetActive(true);
    engine->StepFrame();
    EXPECT_EQ(label->text(), "");  // no framework texts yet: the empty text
}

}  // namespace
