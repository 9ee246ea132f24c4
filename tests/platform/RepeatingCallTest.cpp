/*
 * Steps a real Engine by hand and counts callbacks to show when a RepeatingCall is due and what
 * ends it. The first call is made inside Start, so a count is already 1 before a frame has run.
 * After that, game time, the name and the state of the host decide whether more calls come.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RepeatingCall.h"
#include "platform/engine/Time.h"

using namespace platform;

namespace {

class Host : public Component {};

class RepeatingCallTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    int calls = 0;
};

TEST_F(RepeatingCallTest, CallsAtOnceThenEveryPeriodOfGameTimeUntilStoppedByName) {
    RepeatingCall::Start(*host, "tick", [this] { ++calls; }, 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(RepeatingCall::IsRunning(*host, "tick"));
    // Nine steps make 0.9 s, short of the period, and two more make 1.1 s, past it. Neither check
    // sits on 1.0 itself, where rounding in the sum could decide.
    engine->StepFrames(9, 0.1);
    EXPECT_EQ(calls, 1);
    engine->StepFrames(2, 0.1);
    EXPECT_EQ(calls, 2);

    Time::timeScale(0.0f);
    engine->StepFrames(30, 0.1);
    EXPECT_EQ(calls, 2);
    Time::timeScale(1.0f);

    RepeatingCall::Stop(*host, "tick");
    EXPECT_FALSE(RepeatingCall::IsRunning(*host, "tick"));
    engine->StepFrames(30, 0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(RepeatingCallTest, OneCallPerNameAndStoppingOneNameLeavesTheOthers) {
    int other = 0;
    RepeatingCall::Start(*host, "tick", [this] { ++calls; }, 1.0f);
    // Starting a name again replaces its callback: both first calls run at once (1 + 100), but a
    // second later just 100 is added. Had both stayed, the count would reach 202.
    RepeatingCall::Start(*host, "tick", [this] { calls += 100; }, 1.0f);
    RepeatingCall::Start(*host, "other", [&other] { ++other; }, 1.0f);
    EXPECT_EQ(calls, 101);
    engine->StepFrames(11, 0.1);
    EXPECT_EQ(calls, 201);
    RepeatingCall::Stop(*host, "tick");
    engine->StepFrames(10, 0.1);
    EXPECT_EQ(calls, 201);
    EXPECT_EQ(other, 3);
    EXPECT_TRUE(RepeatingCall::IsRunning(*host, "other"));
}

TEST_F(RepeatingCallTest, EndsWithItsHostAndAFirstCallMayStopItself) {
    RepeatingCall::Start(*host, "tick", [this] { ++calls; }, 1.0f);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(RepeatingCall::IsRunning(*host, "tick"));
    host->gameObject()->SetActive(true);
    engine->StepFrames(30, 0.1);
    EXPECT_EQ(calls, 1);

    // The stop arrives while Start is still making its first call, so Start must not leave the
    // name running afterwards.
    RepeatingCall::Start(*host, "once", [this] { ++calls; RepeatingCall::Stop(*host, "once"); }, 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(RepeatingCall::IsRunning(*host, "once"));
    engine->StepFrames(30, 0.1);
    EXPECT_EQ(calls, 2);

    RepeatingCall::Start(*host, "tick", [this] { ++calls; }, 1.0f);
    Object::Destroy(host->gameObject());
    engine->StepFrames(30, 0.1);
    EXPECT_EQ(calls, 3);
}

TEST_F(RepeatingCallTest, ANewEngineStartsWithNoCalls) {
    RepeatingCall::Start(*host, "tick", [this] { ++calls; }, 1.0f);
    // Destroying first keeps the two engines from overlapping; the assignment alone would build
    // the new one while the old still lived.
    engine.reset();
    engine = std::make_unique<Engine>();
    Host* again = GameObject::Create("Host")->AddComponent<Host>();
    EXPECT_FALSE(RepeatingCall::IsRunning(*again, "tick"));
    RepeatingCall::Start(*again, "tick", [this] { ++calls; }, 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(RepeatingCall::IsRunning(*again, "tick"));
}

}  // namespace
