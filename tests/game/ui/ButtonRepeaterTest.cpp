/*
 * Holds a button down in frames of 0.01 s and records the game time of each repeated click. The
 * tests check the slow and the fast interval, what ends the repetition, and that it stands still
 * with the game time. The recording listener is attached to the platform button itself, so the
 * repeater is seen purely through the clicks it causes.
 */
#include "ui/button/ButtonRepeater.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "support/FreshEngineTest.h"

namespace {

class ButtonRepeaterTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        auto* go = platform::GameObject::Create("LvUp");
        button = go->AddComponent<platform::Button>();
        repeater = go->AddComponent<ButtonRepeater>();
        repeater->Reset();
        (void)button->onClick().AddListener([this] { clicks.push_back(platform::Time::time()); });
    }
    // Holds for `seconds` in 1/100 s frames and answers the press-relative times of the repeats.
    std::vector<float> Hold(double seconds) {
        const float pressed = platform::Time::time();
        clicks.clear();
        // The press is never released here, so the repeater may still be pressing when Hold
        // returns; the pressing time can then be read afterwards.
        repeater->OnPointerDown({});
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product that falls
        // just under a whole number does not lose a frame.
        engine->StepFrames(static_cast<int>(seconds * 100 + 0.5), 0.01);
        std::vector<float> since;
        for (const float t : clicks) since.push_back(t - pressed);
        return since;
    }
    platform::Button* button = nullptr;
    ButtonRepeater* repeater = nullptr;
    std::vector<float> clicks;
};

TEST_F(ButtonRepeaterTest, HeldASecondItRepeatsEveryTenthUntilPastTheThresholdThenEveryTwentieth) {
    const std::vector<float> at = Hold(1.0);
    ASSERT_GE(at.size(), 2u);
    float last = 0.0f;
    for (size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(i);
        // The interval depends on the time of the previous repeat. After one at about 0.6 the next
        // comes at about 0.7, still 0.1 later; after one at 0.8 the next comes at 0.85. The
        // tolerance of 0.011 allows for a repeat landing one frame off.
        const float expected = last > 0.7f ? 0.05f : 0.1f;
        EXPECT_NEAR(at[i] - last, expected, 0.011f);
        last = at[i];
    }
    // About eight slow repeats (0.1 .. 0.8), then about four fast ones.
    EXPECT_GE(at.size(), 11u);
    // The last fast repeat is due right at 1.0 s, where the hold ends, so it may or may not be
    // included.
    EXPECT_LE(at.size(), 12u);
    EXPECT_NEAR(repeater->GetPressingTime(), 1.0f, 0.02f);
}

TEST_F(ButtonRepeaterTest, ASecondPressKeepsTheTimingAndADragOrARefusalEndsIt) {
    repeater->OnPointerDown({});
    // 0.85 s is past the 0.7 s threshold, so the repeater is already at its fast interval when the
    // second press comes.
    engine->StepFrames(85, 0.01);
    repeater->OnPointerDown({});  // already pressing: the timing goes on at the fast term
    clicks.clear();
    engine->StepFrames(15, 0.01);
    ASSERT_GE(clicks.size(), 2u);
    EXPECT_NEAR(clicks[1] - clicks[0], 0.05f, 0.011f);
    repeater->OnBeginDrag({});
    clicks.clear();
    engine->StepFrames(50, 0.01);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(repeater->isPressing());

    // A listener that refuses stops the repetition; the next press starts at the slow term again.
    (void)button->onClick().AddListener([this] { repeater->OnStopPressing(); });
    // The recording listener was added first, so the repeat at 0.1 s is written down before the
    // second listener stops the pressing.
    EXPECT_EQ(Hold(0.5).size(), 1u);
    // This removes the recording listener as well, which is why it is added again.
    button->onClick().RemoveAllListeners();
    (void)button->onClick().AddListener([this] { clicks.push_back(platform::Time::time()); });
    const std::vector<float> again = Hold(0.25);
    // Repeats at 0.1 and 0.2 s fit into 0.25 s; at the fast interval there would be more.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NEAR(again[0], 0.1f, 0.011f);
}

TEST_F(ButtonRepeaterTest, APausedGameRepeatsNothing) {
    platform::Time::timeScale(0.0f);
    EXPECT_TRUE(Hold(1.0).empty());
}

}  // namespace
