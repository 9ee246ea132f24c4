// The alpha faders, the scaler and the rotator: tweens that loop while their object is enabled.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/FreshEngineTest.h"
#include "ui/ImageFader.h"
#include "ui/ImageScaler.h"
#include "ui/SpriteFader.h"
#include "ui/UIRotator.h"

namespace {

class FaderTest : public testsupport::FreshEngineTest {
protected:
    // The object is switched off before the components are added, so nothing starts until Show; a
    // test sets duration, ease or delay in between. The picture component goes on first, and shown
    // hands it back to the caller.
    template <class T, class Shown>
    T* Make(Shown*& shown) {
        auto* object = platform::GameObject::Create("Faded");
        object->SetActive(false);
        shown = object->AddComponent<Shown>();
        T* component = object->AddComponent<T>();
        return component;
    }
    static void Show(platform::Component* c) { c->gameObject()->SetActive(true); }
};

}  // namespace

TEST_F(FaderTest, AnImageFaderPulsesBackAndForthAndHoldsWhileTheGameIsPaused) {
    platform::Image* image = nullptr;
    auto* fader = Make<ImageFader>(image);
    fader->ease = platform::Ease::Linear;
    fader->endValue = 1.0f;
    Show(fader);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    // With a linear ease the alpha equals the elapsed part of the fade, here 0.5 s out of 1 s.
    engine->StepFrames(2, 0.25);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
    engine->StepFrames(2, 0.25);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);
    engine->StepFrame(0.25);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-4f);  // on its way back
    platform::Time::timeScale(0.0f);
    engine->StepFrames(8, 0.25);  // real time goes on; the fade does not
    EXPECT_NEAR(image->color().a, 0.75f, 1e-4f);
    platform::Time::timeScale(1.0f);
    // Disabling in mid-fade puts the alpha back to 0 instead of leaving it at 0.75.
    fader->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(FaderTest, ASpriteFaderWithoutLoopIgnoresItsDelayAndFadesOnce) {
    platform::SpriteRenderer* sprite = nullptr;
    auto* fader = Make<Tessary::SpriteFader>(sprite);
    fader->startDelay = 2.0f;
    Show(fader);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
    // A quarter second is far short of the 2 s delay, so an alpha above 0 shows that the delay was
    // not waited for.
    engine->StepFrame(0.25);
    EXPECT_GT(sprite->color().a, 0.0f);
    engine->StepFrames(8, 0.25);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
}

TEST_F(FaderTest, TheScalerBreathesAndGivesBackItsScaleWhenDisabled) {
    platform::SpriteRenderer* sprite = nullptr;
    auto* scaler = Make<ImageScaler>(sprite);
    scaler->duration = 1.0f;
    scaler->scaleEndValue = 2.0f;
    Show(scaler);
    engine->StepFrames(4, 0.25);
    EXPECT_NEAR(scaler->transform()->localScale().x, 2.0f, 1e-3f);
    engine->StepFrames(4, 0.25);
    EXPECT_NEAR(scaler->transform()->localScale().x, 1.0f, 1e-3f);
    // Half a second into the next pulse the scale lies between 1 and 2, so the exact 1 afterwards
    // comes from the disabling and not from the tween.
    engine->StepFrames(2, 0.25);
    scaler->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, 1.0f);
}

TEST_F(FaderTest, TheRotatorTurnsClockwiseAndEachTurnGoesOnFromTheLast) {
    platform::SpriteRenderer* sprite = nullptr;
    auto* rotator = Make<UIRotator>(sprite);
    rotator->rotTime = 1.0f;
    Show(rotator);
    // Angles are read back within one turn, so clockwise motion counts down from 360: 90 degrees
    // done reads as 360 - 90 = 270, and 630 degrees as 720 - 630 = 90.
    const auto angle = [&] { return rotator->transform()->localEulerAngles().z; };
    engine->StepFrame(0.25);
    EXPECT_NEAR(angle(), 270.0f, 1e-2f);  // a quarter turn clockwise
    engine->StepFrames(4, 0.25);
    EXPECT_NEAR(angle(), 270.0f, 1e-2f);  // one and a quarter turns
    engine->StepFrames(2, 0.25);
    EXPECT_NEAR(angle(), 90.0f, 1e-2f);  // one and three quarters
}
