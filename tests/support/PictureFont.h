#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/sdl/SdlFonts.h"

// Skips a test that draws the picture font's glyphs on a machine without that font.
#define REQUIRE_PICTURE_FONT()                                                          \
    if (!std::filesystem::exists(platform::SdlFonts::DefaultPictureFile()))             \
    GTEST_SKIP() << "the picture font " << platform::SdlFonts::DefaultPictureFile()     \
                 << " is not installed (Debian package fonts-noto-color-emoji)"
