/*
 * Steps a shine effect in quarter-second frames and checks where its sweep stands. With a duration
 * of one second, a frame moves the location by 0.25.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ShineEffect.h"

using platform::ShineEffect;

namespace {

class ShineEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        shine = platform::GameObject::Create("Card")->AddComponent<ShineEffect>();
        shine->duration = 1.0f;
    }
    platform::Engine engine;  // frames of 0.25 s below
    ShineEffect* shine = nullptr;
};

}  // namespace

TEST_F(ShineEffectTest, ASweepCrossesOnceOnGameTimeAndStopsAtTheFarEdge) {
    engine.StepFrame(0.25);
    EXPECT_FALSE(shine->isPlaying());  // nothing until played
    shine->Play();
    engine.StepFrame(0.25);
    EXPECT_TRUE(shine->sweeping());
    EXPECT_FLOAT_EQ(shine->location(), 0.25f);
    // Together with the frame before, this is 1.25 s of a 1 s sweep; the location is held at 1.0
    // rather than running past it.
    engine.StepFrames(4, 0.25);
    EXPECT_FALSE(shine->isPlaying());
    EXPECT_FLOAT_EQ(shine->location(), 1.0f);
}

TEST_F(ShineEffectTest, StopHoldsWhereItStandsResetGoesBackAndPlayStartsOver) {
    shine->Play();
    engine.StepFrames(2, 0.25);
    shine->Stop();
    engine.StepFrames(2, 0.25);
    EXPECT_FALSE(shine->sweeping());
    EXPECT_FLOAT_EQ(shine->location(), 0.5f);
    shine->Reset();
    EXPECT_FLOAT_EQ(shine->location(), 0.0f);
    EXPECT_FALSE(shine->isPlaying());
    shine->Play();
    engine.StepFrame(0.25);
    EXPECT_FLOAT_EQ(shine->location(), 0.25f);
}

TEST_F(ShineEffectTest, ALoopingShinePausesBetweenSweeps) {
    shine->loop = true;
    shine->interval = 0.5f;
    shine->Play();
    engine.StepFrames(4, 0.25);
    EXPECT_TRUE(shine->isPlaying());
    EXPECT_FALSE(shine->sweeping());  // the pause
    // Four frames finished the sweep and the 0.5 s pause takes two more, so the third of these is
    // the first frame of the next sweep, at 0.25.
    engine.StepFrames(3, 0.25);
    EXPECT_TRUE(shine->sweeping());
    EXPECT_FLOAT_EQ(shine->location(), 0.25f);
}
