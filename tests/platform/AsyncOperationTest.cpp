/*
 * Checks how an AsyncOperation moves from running to done. It ends once, through Complete or Fail;
 * later endings and progress reports change nothing. Callbacks wait for that ending, or run at
 * once if it has already come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/LogCapture.h"

using platform::AsyncOperation;

TEST(AsyncOperationTest, CallbacksRunOnceWhetherAddedBeforeOrAfterCompletion) {
    AsyncOperation op;
    int before = 0;
    int after = 0;
    // The done state is set before callbacks run, so they can query the operation they receive.
    op.OnCompleted([&](AsyncOperation& o) {
        EXPECT_TRUE(o.isDone());
        ++before;
    });
    op.SetProgress(0.5f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(before, 0);

    op.Complete();
    op.Complete();
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(op.succeeded());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);

    // Runs inside OnCompleted itself, without another Complete.
    op.OnCompleted([&](AsyncOperation&) { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(before, 1);
}

TEST(AsyncOperationTest, FailureFinishesTheOperationAndKeepsTheReason) {
    AsyncOperation op;
    bool called = false;
    // Becomes true only if the failure is already recorded when the callback runs.
    op.OnCompleted([&](AsyncOperation& o) { called = o.failed(); });
    op.SetProgress(0.3f);
    op.Fail("no scene named \"Nowhere\"");
    op.Complete();  // too late: the first ending holds
    EXPECT_TRUE(called);
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.succeeded());
    EXPECT_EQ(op.error(), "no scene named \"Nowhere\"");
    // Failing leaves the progress where it stood, whereas completing sets it to 1.
    EXPECT_FLOAT_EQ(op.progress(), 0.3f);
}

TEST(AsyncOperationTest, ProgressIsClampedAndFrozenOnceDone) {
    AsyncOperation op;
    op.SetProgress(-2.0f);
    EXPECT_FLOAT_EQ(op.progress(), 0.0f);
    op.SetProgress(7.0f);
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    // Progress may go down while the operation is running.
    op.SetProgress(0.9f);
    // An empty reason is replaced, so a failed operation still has an error text.
    op.Fail("");
    op.SetProgress(0.1f);
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.error().empty());
}

TEST(AsyncOperationTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    platform::LogCapture log;
    AsyncOperation op;
    int ran = 0;
    op.OnCompleted([](AsyncOperation&) { throw std::runtime_error("boom"); });
    // Added after the throwing callback to show that the loop goes on. It counts 1 and its nested
    // callback 1 more, making 2.
    op.OnCompleted([&](AsyncOperation& o) {
        ++ran;
        // Added from inside a callback: the operation is already done, so it runs at once.
        o.OnCompleted([&](AsyncOperation&) { ++ran; });
    });
    op.Complete();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "boom"));
}

TEST(AsyncOperationTest, ActivationIsAllowedUntilTheCallerHoldsIt) {
    AsyncOperation op;
    EXPECT_TRUE(op.allowSceneActivation());
    op.allowSceneActivation(false);
    EXPECT_FALSE(op.allowSceneActivation());
}
