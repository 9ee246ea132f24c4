/*
 * Checks that screenshots go through an installed capture function, and that a missing one or a
 * failed write is logged and returned as false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/StaticRegistries.h"

namespace {

using platform::LogLevel;
using platform::ScreenCapture;

class ScreenCaptureTest : public ::testing::Test {
protected:
    // The installed capture is shared by the tests, so it is dropped after each one; the first
    // test relies on finding none. Left in place, it would keep references to locals of a finished
    // test.
    void TearDown() override { platform::StaticRegistries::ResetAll(); }
};

TEST_F(ScreenCaptureTest, WithoutABackendsCaptureAScreenshotIsRefusedAndLogged) {
    platform::LogCapture log;
    EXPECT_FALSE(ScreenCapture::installed());
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("shots/a.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no screenshot is written to shots/a.png"));
}

TEST_F(ScreenCaptureTest, TheInstalledCaptureWritesAndItsFailureIsLoggedWithTheReason) {
    platform::LogCapture log;
    std::vector<std::string> paths;
    bool works = true;
    // Holds works by reference, so the test can turn it to failing without installing again; the
    // text put in whyNot ends up in brackets in the log.
    ScreenCapture::Install([&](const std::string& path, std::string& whyNot) {
        paths.push_back(path);
        if (!works) whyNot = "disk full";
        return works;
    });
    EXPECT_TRUE(ScreenCapture::CaptureScreenshot("shots/a.png"));
    works = false;
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("shots/b.png"));
    EXPECT_EQ(paths, (std::vector<std::string>{"shots/a.png", "shots/b.png"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be written to shots/b.png (disk full)"));

    // The registries' reset lets the capture go with everything else.
    platform::StaticRegistries::ResetAll();
    EXPECT_FALSE(ScreenCapture::installed());
}

}  // namespace
