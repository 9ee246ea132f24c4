/*
 * Steps HitFlashEffect in quarter-second frames and compares the fill phase of the sprite's
 * material with a full expected sequence. The frame length equals both intervals set in SetUp, so
 * each frame moves the effect on by one step.
 */
#include "ui/HitFlashEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "support/FreshEngineTest.h"

namespace {

class HitFlashEffectTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        auto* object = platform::GameObject::Create("Junk");
        mesh = object->AddComponent<platform::SpriteRenderer>();
        flash = object->AddComponent<HitFlashEffect>();
        flash->meshRenderer = mesh;
        flash->interval = 0.25f;
        flash->smooth_interval = 0.25f;
        flash->flashColor = platform::Color(1, 0, 0, 1);
        // The base phase of 0.3 differs from the 0 at which a flash ends, so the return to the
        // base shows up as a step of its own.
        flash->SetBaseColor(platform::Color(0, 0, 1, 1), 0.3f);
    }
    float Phase() const { return mesh->material().GetFloat(HitFlashEffect::fillPhaseProperty); }
    // The phase now and after each quarter-second frame until the flash ends (or 20 frames).
    std::vector<float> Phases() {
        // The first value is taken before any frame, so it is the phase that Flash sets within the
        // call.
        std::vector<float> seen{Phase()};
        for (int i = 0; i < 20 && flash->IsFlashing(); ++i) {
            engine->StepFrame(0.25);
            seen.push_back(Phase());
        }
        return seen;
    }

    platform::SpriteRenderer* mesh = nullptr;
    HitFlashEffect* flash = nullptr;
};

void ExpectPhases(const std::vector<float>& seen, const std::vector<float>& expected) {
    // A fatal check, because the loop indexes both vectors by the size of the first.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "step " << i;
}

}  // namespace

TEST_F(HitFlashEffectTest, OneFlashRisesAndFallsSmoothlyThenReturnsToTheBase) {
    flash->Flash();
    // The phase climbs as 1/5, 1/4, 1/3, 1/2, 1, falls back the same way, then shows 0 for one
    // frame before the base: twelve values over eleven frames.
    ExpectPhases(Phases(), {1 / 5.f, 1 / 4.f, 1 / 3.f, 1 / 2.f, 1, 1, 1 / 2.f, 1 / 3.f, 1 / 4.f, 1 / 5.f, 0, 0.3f});
    EXPECT_EQ(mesh->material().GetColor(HitFlashEffect::fillColorProperty), platform::Color(0, 0, 1, 1));
}

TEST_F(HitFlashEffectTest, SeveralFlashesBlinkHardAndANegativeCountIsOne) {
    flash->flashCount = 2;
    flash->Flash();
    ExpectPhases(Phases(), {1, 0, 1, 0, 0, 0.3f});  // a frame's pause before the base comes back
    flash->flashCount = -4;
    flash->Flash();
    // Flash writes the corrected count back into the field, so -4 is gone after the call.
    EXPECT_EQ(flash->flashCount, 1);
}

TEST_F(HitFlashEffectTest, FlashOffStopsAtAWhiteFillWithoutPhase) {
    flash->Flash();
    // Three frames in, the phase stands at 1/2, so the 0 below comes from FlashOff. It leaves a
    // white fill at 0 and doesn't restore the blue base at 0.3.
    engine->StepFrames(3, 0.25);
    flash->FlashOff();
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_FLOAT_EQ(Phase(), 0.0f);
    EXPECT_EQ(mesh->material().GetColor(HitFlashEffect::fillColorProperty), platform::Color::white());
}
