#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/ProgramRun.h"
#include "support/ScreenPicture.h"

namespace testsupport {

// A new player's running world as the window draws it: the program started as app/main.cpp starts it, a picture
// of the logical screen that every frame is drawn into, and the lobby reached. BeforeWorld runs between the start
// and the lobby, for what must hold before the world opens (a manual wall clock, say).
class WorldScreenTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        run.Launch();
        BeforeWorld();
        picture = std::make_unique<ScreenPicture>(1080, 1920);
        ASSERT_TRUE(picture->IsReady()) << picture->whyNot();
        ASSERT_TRUE(run.ReachRunningWorld());
    }
    void TearDown() override {
        picture.reset();
        run.Shutdown();
    }
    virtual void BeforeWorld() {}

    ProgramRun run{FRAME};
    std::unique_ptr<ScreenPicture> picture;
};

}  // namespace testsupport
