/*
 * Checks a sequence of named, weighted steps that advances as engine frames are stepped. Play only
 * arms it; each following update starts at most one step, and a step picks its successor by
 * calling GoNext, GoAgain or Go. The fixture records the frame in which steps start and counts the
 * update and end callbacks. The later tests cover progress, empty or unweighted sequences, and
 * routine steps that keep running beside the steps after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Seq/SeqProc.h"
#include "support/FreshEngineTest.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstruction.h"

namespace {

using Tessary::ISeqProc;
using Tessary::SeqProc;

class SeqProcTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        seq = Place<SeqProc>("Title");
    }
    // A step that notes the frame it started in and goes on at once.
    SeqProc::ProcCall Noting(std::string name) {
        // The name is captured by value because the callable is kept and run long after Noting has
        // returned.
        return [this, name](ISeqProc& s) {
            log.push_back(name + "@" + std::to_string(platform::Time::frameCount()));
            s.GoNext();
        };
    }
    SeqProc* seq = nullptr;
    std::vector<std::string> log;
    int ends = 0;
    int updates = 0;
};

TEST_F(SeqProcTest, StepKStartsAtUpdateKPlusOneAndTheEndCallbackFollowsTheLastStep) {
    for (const char* name : {"a", "b", "c"}) seq->AddProc(name, Noting(name), 1.0f);
    engine->StepFrame();  // nothing runs before Play
    EXPECT_FALSE(seq->isRunning());
    seq->Play([this](SeqProc&) { ++updates; }, [this] { ++ends; });
    const auto played = platform::Time::frameCount();
    // The steps start in the three frames after Play and the fourth update stops the sequence. The
    // fifth frame shows that nothing more is called after the stop.
    engine->StepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@" + std::to_string(played + 1), "b@" + std::to_string(played + 2),
                                             "c@" + std::to_string(played + 3)}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(updates, 4);  // three steps and the stop
    EXPECT_TRUE(seq->isDone());
    EXPECT_FALSE(seq->isRunning());
    EXPECT_FLOAT_EQ(seq->progress(), 1.0f);
}

TEST_F(SeqProcTest, ProgressIsWeightedAndFollowsTheStepsOwnShare) {
    seq->AddProc(
        "one", [](ISeqProc& s) { s.GoNext(); }, 1.0f);
    seq->AddProc(
        "two", [](ISeqProc& s) { s.curProcProgress(0.5f); }, 2.0f);
    seq->AddProc(
        "three", [](ISeqProc& s) { s.GoNext(); }, 1.0f);
    seq->Play(nullptr, nullptr);
    // The weights add up to 4. Progress is the weight of the steps already left plus the current
    // step's own share of its weight, so it stays 0 while step "one" is current, even though that
    // step has called GoNext.
    EXPECT_FLOAT_EQ(seq->progress(), 0.0f);
    engine->StepFrame();
    EXPECT_FLOAT_EQ(seq->progress(), 0.0f);  // step 0 runs
    engine->StepFrame();
    EXPECT_FLOAT_EQ(seq->progress(), 0.5f);  // (1 + 2 x 0.5) / 4
    engine->StepFrames(3);
    EXPECT_FLOAT_EQ(seq->progress(), 0.5f);  // a step that never goes on holds the sequence
    EXPECT_FALSE(seq->isDone());
    // Go only schedules the jump; the next update runs "one" again, and progress falls back to 0.
    seq->Go("one");
    engine->StepFrame();
    EXPECT_FLOAT_EQ(seq->progress(), 0.0f);
}

TEST_F(SeqProcTest, SchedulingCallsAndEdgeCases) {
    int runs = 0;
    seq->AddProc(
        "twice",
        [&](ISeqProc& s) {
            // The first run asks for itself again and the second moves on, so "twice" takes two
            // updates, "next" the third and "missing" the fourth. The last two frames change
            // nothing, because "missing" has scheduled no successor.
            if (++runs == 1) {
                s.GoAgain();
            } else {
                s.GoNext();
                s.GoNext();  // still only the next step
            }
        },
        1.0f);
    seq->AddProc("next", Noting("next"), 1.0f);
    seq->AddProc(
        "missing", [](ISeqProc& s) { s.Go("nowhere"); }, 1.0f);
    seq->Play(nullptr, [this] { ++ends; });
    engine->StepFrames(6);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(seq->currentStep(), 2);  // Go with an unknown name schedules nothing
    // The held sequence is ended from outside, which still runs the end callback; the second
    // Stop() does not run it again.
    seq->Stop();
    seq->Stop();
    EXPECT_EQ(ends, 1);
}

TEST_F(SeqProcTest, AnEmptySequenceStopsAtTheFirstUpdateAndAllZeroWeightsStillReportProgress) {
    seq->Play(
        [this](SeqProc& s) {
            ++updates;
            // With no steps there is no weight to divide by, and progress counts as complete.
            EXPECT_FLOAT_EQ(s.progress(), 1.0f);
        },
        [this] { ++ends; });
    engine->StepFrame();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ends, 1);

    // After Init the same object takes a new set of steps. Their weights total 0, so progress
    // falls back to counting steps: one of two is done, giving 0.5. The null callable is accepted
    // and simply holds the sequence.
    seq->Init("zero");
    seq->AddProc(
        "a", [](ISeqProc& s) { s.GoNext(); }, 0.0f);
    seq->AddProc("b", nullptr, 0.0f);
    seq->Play(nullptr, nullptr);
    engine->StepFrames(2);
    EXPECT_FLOAT_EQ(seq->progress(), 0.5f);
}

// Never ends by itself; it counts each resumption and gives way until the next one. The counter is
// held by pointer and must outlive the routine.
platform::Routine Looping(int* ticks) {
    for (;;) {
        ++*ticks;
        co_yield nullptr;
    }
}

TEST_F(SeqProcTest, ARoutineStepRunsOnUntilTheNextRoutineStepOrTheStop) {
    int first = 0;
    int second = 0;
    seq->AddCort(
        "loop1",
        [&first](ISeqProc& s) {
            // Going on before the routine is returned lets later steps start while the routine
            // still runs.
            s.GoNext();
            return Looping(&first);
        },
        1.0f);
    seq->AddProc(
        "plain", [](ISeqProc& s) { s.GoNext(); }, 1.0f);
    seq->AddCort(
        "loop2", [&second](ISeqProc&) { return Looping(&second); }, 1.0f);
    seq->Play(nullptr, nullptr);
    // The third update starts loop2, which ends loop1. The count at that moment only has a lower
    // bound; what matters is that it no longer grows afterwards.
    engine->StepFrames(3);  // loop1 ran on through the plain step
    const int firstAtSwitch = first;
    EXPECT_GE(firstAtSwitch, 2);
    engine->StepFrames(3);
    EXPECT_EQ(first, firstAtSwitch);
    EXPECT_GT(second, 0);
    seq->Stop();
    const int secondAtStop = second;
    engine->StepFrames(2);
    EXPECT_EQ(second, secondAtStop);
}

}  // namespace
