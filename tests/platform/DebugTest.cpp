/*
 * Checks that nested log captures behave like a stack, where the innermost one receives what is
 * logged.
 */
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/LogCapture.h"

TEST(DebugTest, CaptureSeesEveryLevelAndRestoresThePreviousSink) {
    platform::LogCapture outer;
    {
        platform::LogCapture inner;
        platform::Debug::Log("hello", "Obj");
        platform::Debug::LogWarning("careful");
        platform::Debug::LogError("broken");
        ASSERT_EQ(inner.Lines().size(), 3u);
        EXPECT_EQ(inner.Lines()[0].context, "Obj");
        EXPECT_EQ(inner.Count(platform::LogLevel::Error), 1u);
    }
    platform::Debug::Log("after");
    EXPECT_TRUE(outer.Contains(platform::LogLevel::Info, "after"));
    // The inner capture kept its lines to itself; nothing was passed on to the outer one.
    EXPECT_FALSE(outer.Contains("hello"));
}
