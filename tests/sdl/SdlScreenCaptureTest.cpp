/*
 * Takes one screenshot through the installed SDL capture and reads the PNG back to compare its
 * size with the backend's logical width and height. The fixture selects SDL's dummy video driver
 * before it makes the engine, and works in a scratch folder that is removed before and after the
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <SDL_image.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlScreenCapture.h"

namespace {

class SdlScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine = std::make_unique<platform::Engine>();
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("scrapline-shots-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        engine.reset();
        platform::StaticRegistries::ResetAll();
        std::filesystem::remove_all(folder);
    }
    std::unique_ptr<platform::Engine> engine;
    std::filesystem::path folder;
};

// The desktop's capture draws the scene off screen into a picture of the logical screen, in a folder it makes.
TEST_F(SdlScreenCaptureTest, TheSceneIsWrittenAsAPngOfTheLogicalScreenIntoAFolderMadeForIt) {
    platform::SdlScreenCapture::Install();
    const std::filesystem::path file = folder / "Screenshots" / "shot.png";
    ASSERT_TRUE(platform::ScreenCapture::CaptureScreenshot(file.string()));
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, platform::SdlBackend::LOGICAL_WIDTH);
    EXPECT_EQ(picture->h, platform::SdlBackend::LOGICAL_HEIGHT);
    SDL_FreeSurface(picture);
}

}  // namespace
