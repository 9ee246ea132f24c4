/*
 * Plays timed steps, grouped by order number, on one icon and checks when each group starts, ends
 * and reports completion. Build puts the steps on the object before the sequencer that collects
 * them; Play then goes through the sequence object, and the cases read the playing flags, the
 * group index and the icon's x as frames pass. Two further cases check the bend of a curved path
 * and the random draws of the jump and spread steps.
 */
#include "ui/sequence/Sequencer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/Rands.h"

#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "support/FreshEngineTest.h"
#include "ui/sequence/SequenceDelay.h"
#include "ui/sequence/SequenceJump.h"
#include "ui/sequence/SequenceMoveCurve.h"
#include "ui/sequence/SequenceMoveStraight.h"
#include "ui/sequence/SequenceObject.h"
#include "ui/sequence/SequenceSpread.h"

using platform::Vector3;
using namespace Tessary;

namespace {

class SequencerTest : public testsupport::FreshEngineTest {
protected:
    // An icon: sprite, sequence object, the steps (order, duration) and the sequencer that collects them.
    void Build(std::initializer_list<std::pair<int, float>> steps) {
        icon = platform::GameObject::Create("Icon");
        icon->AddComponent<platform::SpriteRenderer>();
        object = icon->AddComponent<SequenceObject>();
        for (const auto& [order, duration] : steps) {
            auto* step = icon->AddComponent<SequenceMoveStraight>();
            step->order = order;
            step->duration = duration;
            // Kept in the order the pairs were given, so moves[i] is the i-th pair whatever its
            // order number.
            moves.push_back(step);
        }
        sequencer = icon->AddComponent<Sequencer>();
    }
    void Play() {
        // The path is 4 units along x, so a step of 1 s moves the icon 1 unit in each frame of
        // 0.25 s.
        object->Play({0, 0, 0}, {4, 0, 0}, [this](SequenceObject*) { ++completed; });
    }
    float X() const { return icon->transform()->position().x; }

    platform::GameObject* icon = nullptr;
    std::vector<Sequence*> moves;
    SequenceObject* object = nullptr;
    Sequencer* sequencer = nullptr;
    int completed = 0;
};

}  // namespace

TEST_F(SequencerTest, OrdersZeroZeroOneRunTheZerosTogetherThenOneThenComplete) {
    Build({{0, 0.5f}, {0, 1.0f}, {1, 0.5f}});
    EXPECT_EQ(sequencer->lastIndex, 1);
    Play();
    EXPECT_TRUE(moves[0]->isPlaying);
    EXPECT_TRUE(moves[1]->isPlaying);
    EXPECT_FALSE(moves[2]->isPlaying);
    engine->StepFrames(2, 0.25);  // 0.5 s: the short one ends, the long one goes on
    EXPECT_FALSE(moves[0]->isPlaying);
    EXPECT_TRUE(moves[1]->isPlaying);
    EXPECT_EQ(sequencer->curPlayIndex, 0);
    engine->StepFrames(2, 0.25);  // 1 s: the long one ends and group 1 starts on that frame
    EXPECT_EQ(sequencer->curPlayIndex, 1);
    EXPECT_TRUE(moves[2]->isPlaying);
    EXPECT_EQ(completed, 0);
    engine->StepFrames(2, 0.25);
    EXPECT_EQ(completed, 1);
    engine->StepFrames(4, 0.25);
    EXPECT_EQ(completed, 1);  // the callback is cleared once it fired
}

TEST_F(SequencerTest, AGapInTheOrdersStopsTheChainWithoutCompleting) {
    Build({{0, 0.5f}, {2, 0.5f}});
    Play();
    // No step has order 1, so the chain ends with group 0 at 0.5 s; the 2 s stepped here would
    // have covered both steps.
    engine->StepFrames(8, 0.25);
    EXPECT_FALSE(moves[0]->isPlaying);
    EXPECT_FALSE(moves[1]->isPlaying);
    EXPECT_EQ(completed, 0);
}

TEST_F(SequencerTest, OnlyNegativeOrdersLeaveNothingToPlay) {
    Build({{-1, 0.5f}});
    // The highest order is counted from 0 up, so a lone -1 leaves lastIndex at 0. No step has
    // order 0, so nothing starts and the index reads -1 after Play.
    EXPECT_EQ(sequencer->lastIndex, 0);
    Play();
    EXPECT_FALSE(moves[0]->isPlaying);
    EXPECT_EQ(sequencer->curPlayIndex, -1);
}

TEST_F(SequencerTest, AStepEndsWithoutTheMotionOfItsLastFrame) {
    Build({{0, 1.0f}});
    Play();
    engine->StepFrames(3, 0.25);
    // Three quarters of the 4 units. The fourth frame adds nothing, so the icon rests at 3 and not
    // at the destination.
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
    engine->StepFrame(0.25);  // reaches the duration: ends where the previous frame left it
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequencerTest, ADurationOfZeroEndsOnTheFirstFrameUnmoved) {
    Build({{0, 0.0f}});
    Play();
    engine->StepFrame(0.25);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SequencerTest, EndParksTheSequencerWhereNothingPlays) {
    Build({{0, 1.0f}});
    Play();
    object->End();
    EXPECT_EQ(sequencer->curPlayIndex, 0);
}

TEST(SequenceMoveCurveTest, TheControlPointBowsAcrossTheLongerAxis) {
    const SequenceMoveCurve curve;
    // Along the longer axis the point takes the midpoint; on the other it takes the start's
    // coordinate plus the offset. In the last case y is 4 / 2 = 2 and x is 1 + 2 = 3.
    EXPECT_EQ(curve.GetCurvePoint({0, 0, 0}, {4, 1, 0}, 2.0f), Vector3(2, 2, 0));
    EXPECT_EQ(curve.GetCurvePoint({0, 0, 0}, {4, 1, 0}, -2.0f), Vector3(2, -2, 0));
    EXPECT_EQ(curve.GetCurvePoint({0, 0, 0}, {1, 4, 0}, 2.0f), Vector3(2, 2, 0));
    EXPECT_EQ(curve.GetCurvePoint({1, 0, 0}, {0, 4, 0}, 2.0f), Vector3(3, 2, 0));
}

TEST_F(SequencerTest, RandomStepsDrawFromTheSeededGeneratorWithinTheirRanges) {
    icon = platform::GameObject::Create("Icon");
    object = icon->AddComponent<SequenceObject>();
    auto* jump = icon->AddComponent<SequenceJump>();
    auto* spread = icon->AddComponent<SequenceSpread>();
    spread->order = 1;
    icon->AddComponent<Sequencer>();
    const auto draw = [&] {
        // Seeding again before each draw makes both runs take the same random values, so the two
        // pairs can be compared for equality.
        Rands::SetSeed(58);
        object->Play({1, 1, 0}, {4, 0, 0}, nullptr);
        // With order 1 this step would not start along with the object's Play, so it is played
        // directly to draw its destination without stepping frames.
        spread->Play(nullptr);
        return std::make_pair(jump->jumpCurvePoint, spread->spreadDestPos);
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
    // The bounds are relative to the start: a rise of 2 to 4 from y = 1 puts the control point
    // itself at y 3 to 5.
    const Vector3 arc = first.first - Vector3(1, 1, 0);
    EXPECT_GE(arc.y, 2.0f);
    EXPECT_LE(arc.y, 4.0f);
    EXPECT_LE(std::abs(arc.x), 1.0f);
    EXPECT_LE(std::abs(arc.z), 5.0f);
    EXPECT_EQ(jump->jumpEndPos.y, 0.0f);  // the floor one below the start
    EXPECT_LE((first.second - spread->startPos).magnitude(), 1.5f + 1e-4f);
}
