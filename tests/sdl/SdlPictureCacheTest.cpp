#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/DataFolder.h"
#include "platform/engine/LogCapture.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlPictureCache.h"
#include "support/PictureFont.h"

namespace {

using platform::SdlPictureCache;

// Pictures need the picture font; where it is not installed these tests say so and skip.
class SdlPictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string whyNot;
        picture = platform::SdlOffscreen::Create(64, 64, whyNot);
        ASSERT_TRUE(picture) << whyNot;
    }

    // A surface of ARGB pixels given row by row from the top.
    static SDL_Surface* Surface(int w, int h, std::initializer_list<Uint32> pixels) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        auto it = pixels.begin();
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) row[x] = *it++;
        }
        return s;
    }
    static Uint32 PixelOf(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    }

    std::unique_ptr<platform::SdlOffscreen> picture;
};

TEST_F(SdlPictureCacheTest, APictureIsRasterisedOnceAndASteadySizeGetsACopyOnItsSecondFrame) {
    REQUIRE_PICTURE_FONT();
    platform::SdlFonts fonts;
    SdlPictureCache cache(picture->renderer(), fonts);
    ASSERT_TRUE(cache.available());
    const SdlPictureCache::Picture* car = cache.Get("🚗");
    ASSERT_NE(car, nullptr);
    EXPECT_GT(car->width, 0);
    EXPECT_EQ(cache.Get("🚗"), car);
    EXPECT_NE(cache.Get("🚗", 0x3A78E0FFu), car);  // recoloured, a picture of its own
    EXPECT_EQ(cache.rasterised(), 2u);

    // The first frame a size is met scales the picture; from the next it has a copy, which stays.
    EXPECT_EQ(cache.Copy(*car, 90, 60, false, false), nullptr);
    cache.EndFrame();
    SDL_Texture* copy = cache.Copy(*car, 90, 60, false, false);
    ASSERT_NE(copy, nullptr);
    cache.EndFrame();
    const auto before = cache.rasterised();
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(cache.Get("🚗"), car);
        EXPECT_EQ(cache.Copy(*car, 90, 60, false, false), copy);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.rasterised(), before);
    EXPECT_EQ(cache.copies(), 1);

    // A size that changes every frame, as in a tween, gets no copy; one unused for a while is let go.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(cache.Copy(*car, 40 + frame, 40, false, false), nullptr);
        cache.EndFrame();
    }
    for (int frame = 0; frame < 200; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.copies(), 0);
}

TEST_F(SdlPictureCacheTest, ThePicturesKeptAreBoundedAndACharacterWithoutOneIsLoggedOnce) {
    REQUIRE_PICTURE_FONT();
    platform::SdlFonts fonts;
    SdlPictureCache cache(picture->renderer(), fonts);
    // More pictures than the cache keeps (faces, then vehicles), one a frame: the oldest go.
    for (char32_t c = 0x1F600; c < 0x1F6C5; c = c == 0x1F64F ? 0x1F680 : c + 1) {
        const char utf8[] = {static_cast<char>(0xF0), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                             static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F)), 0};
        EXPECT_NE(cache.Get(utf8), nullptr);
        cache.EndFrame();
    }
    EXPECT_LE(cache.pictures(), SdlPictureCache::MAX_PICTURES);

    platform::LogCapture log;
    EXPECT_EQ(cache.Get("A"), nullptr);
    EXPECT_EQ(cache.Get("A"), nullptr);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("'A'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(SdlPictureCacheTest, WithoutTheFontNothingIsPicturedAndOneWarningSaysSo) {
    platform::LogCapture log;
    platform::SdlFonts fonts(platform::SdlFonts::DefaultFiles(), "/nonexistent/NoPictures.ttf");
    SdlPictureCache cache(picture->renderer(), fonts);
    EXPECT_FALSE(cache.available());
    EXPECT_EQ(cache.Get("🚗"), nullptr);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.level == platform::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "NoPictures.ttf"));
}

// Shrinking averages what each new pixel covers, weighted by alpha, so a see-through pixel adds no colour; the
// mirror flags mirror.
TEST_F(SdlPictureCacheTest, ScalingAveragesWhatEachPixelCoversAndMirrors) {
    SDL_Surface* source = Surface(4, 2,
                                  {0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0x0000FF00u,  //
                                   0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0x0000FF00u});
    SDL_Surface* half = SdlPictureCache::Scaled(source, 2, 1);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(PixelOf(half, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(half, 1, 0), 0x800000FFu);  // half blue, half clear: no green comes in
    SDL_Surface* mirrored = SdlPictureCache::Scaled(source, 4, 2, true, false);
    EXPECT_EQ(PixelOf(mirrored, 3, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelOf(mirrored, 1, 1), 0xFF0000FFu);
    SDL_Surface* flipped = SdlPictureCache::Scaled(source, 4, 2, false, true);
    EXPECT_EQ(PixelOf(flipped, 2, 0), 0xFF0000FFu);
    for (SDL_Surface* s : {source, half, mirrored, flipped}) SDL_FreeSurface(s);
}

TEST_F(SdlPictureCacheTest, RecolouringKeepsLightAndShadeAndTakesTheTintsHue) {
    SDL_Surface* s = Surface(4, 1, {0xFF000000u, 0xFF808080u, 0xFFFFFFFFu, 0x80FF0000u});
    SdlPictureCache::Recolour(s, SDL_Color{0x30, 0x90, 0x30, 0xFF});
    EXPECT_EQ(PixelOf(s, 0, 0), 0xFF000000u);  // black stays black
    const Uint32 grey = PixelOf(s, 1, 0);      // mid-grey becomes the tint
    EXPECT_NEAR(static_cast<int>((grey >> 8) & 0xFF), 0x90, 2);
    EXPECT_NEAR(static_cast<int>((grey >> 16) & 0xFF), 0x30, 2);
    EXPECT_EQ(PixelOf(s, 2, 0), 0xFFFFFFFFu);  // white stays white
    EXPECT_EQ(PixelOf(s, 3, 0) >> 24, 0x80u);  // alpha kept
    SDL_FreeSurface(s);
}

// Every picture the shipped manifests name is in the font, every character of it: a missing one would draw the
// entry as a shape.
TEST_F(SdlPictureCacheTest, EveryShippedPictureIsInTheFont) {
    REQUIRE_PICTURE_FONT();
    platform::SdlFonts fonts;
    for (const auto& [file, section] :
         {std::pair{"SpriteManifest.json", "sprites"}, std::pair{"SkeletonManifest.json", "skeletons"}}) {
        std::ifstream in(platform::DataFolder::Root() / file);
        const auto manifest = nlohmann::json::parse(in);
        for (const auto& [path, entry] : manifest.at(section).items()) {
            if (!entry.contains("picture")) continue;
            const std::string emoji = entry.at("picture").at("emoji").get<std::string>();
            for (size_t at = 0; at < emoji.size();) {
                const char32_t c = platform::SdlFonts::NextCharacter(emoji, at);
                EXPECT_TRUE(platform::SdlFonts::JoinsPicture(c) || fonts.ProvidesPicture(c))
                    << file << " " << path << ": U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

}  // namespace
