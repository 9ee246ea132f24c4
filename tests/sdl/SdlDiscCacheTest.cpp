/*
 * Checks when the disc cache makes, reuses and drops its copies of a disc at a given size and
 * colour. Frames are counted by calls to EndFrame(), so each test drives the cache by hand without
 * drawing a scene.
 */
#include "platform/sdl/SdlDiscCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdl/SdlOffscreen.h"

namespace {

class SdlDiscCacheTest : public ::testing::Test {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine = std::make_unique<platform::Engine>();
        std::string whyNot;
        picture = platform::SdlOffscreen::Create(200, 200, whyNot);
        ASSERT_TRUE(picture) << whyNot;
        discs = std::make_unique<platform::SdlDiscCache>(picture->renderer());
    }
    // The cache was given the picture's renderer, so it goes before the picture; the static
    // registries are cleared once the engine is gone.
    void TearDown() override {
        discs.reset();
        picture.reset();
        engine.reset();
        platform::StaticRegistries::ResetAll();
    }

    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::SdlOffscreen> picture;
    std::unique_ptr<platform::SdlDiscCache> discs;
};

constexpr SDL_Color ORANGE{230, 150, 20, 255};

TEST_F(SdlDiscCacheTest, AShapeThatStaysGetsACopyOnItsSecondFrameAndLosesItWhenUnused) {
    ASSERT_NE(discs->master(), nullptr);
    EXPECT_EQ(discs->Copy(30, 30, ORANGE), nullptr);  // met once: drawn from the large disc
    discs->EndFrame();
    SDL_Texture* copy = discs->Copy(30, 30, ORANGE);
    EXPECT_NE(copy, nullptr);
    discs->EndFrame();
    EXPECT_EQ(discs->Copy(30, 30, ORANGE), copy);
    // Only the alpha differs from ORANGE, and that is enough.
    EXPECT_EQ(discs->Copy(30, 30, SDL_Color{230, 150, 20, 128}), nullptr);  // another colour is another shape
    EXPECT_EQ(discs->Copy(4000, 30, ORANGE), nullptr);                      // too large to keep a copy of
    EXPECT_EQ(discs->copies(), 1);

    // No copy is asked for during these frames, so the one kept above ages out.
    for (int i = 0; i < 130; ++i) discs->EndFrame();
    EXPECT_EQ(discs->copies(), 0);
}

TEST_F(SdlDiscCacheTest, AShapeChangingSizeEveryFrameGetsNoCopies) {
    // Widths run from 20 to 169 and start again at frame 150, so no size is asked for on two
    // frames running. A width that returns after 150 frames counts as new.
    for (int frame = 0; frame < 200; ++frame) {
        EXPECT_EQ(discs->Copy(20 + frame % 150, 20, ORANGE), nullptr);
        discs->EndFrame();
    }
    EXPECT_EQ(discs->copies(), 0);
}

}  // namespace
