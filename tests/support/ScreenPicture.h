#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLook.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "support/DrawnOnRead.h"
#include "support/ScreenProbe.h"

namespace testsupport {

// The screen as the window would draw it, into an off-screen picture, with checks that read it as a player would:
// an element shows its manifest colour (or, for a picture, glyphs over its backdrop), and nothing draws the
// magenta box of art the manifest does not know. There is no golden image; a test names the elements it expects.
// Pictures are kept as PNG files in the folder SCRAPLINE_TEST_PICTURES names, when it is set.
//
//     testsupport::ScreenPicture picture(1080, 1920);   // drawn when read: the picture of the current frame
//     ... step frames ...
//     picture.Save("lobby.png");
//     EXPECT_TRUE(picture.ShowsColour(ScreenProbe("UIRootLobby/Canvas/UILobbyTopView/Bar/TopGem")));
//     EXPECT_EQ(picture.MissingArtPixels(), 0);
class ScreenPicture {
public:
    ScreenPicture(int width, int height) : w(width), h(height) {
        std::string whyNot;
        offscreen = platform::SdlOffscreen::Create(width, height, whyNot);
        if (!offscreen) {
            error = whyNot;
            return;
        }
        drawing = std::make_unique<platform::SdlSceneRenderer>(offscreen->renderer(), nullptr);
        onRead = std::make_unique<DrawnOnRead>(*drawing);
    }
    ~ScreenPicture() {
        onRead.reset();
        drawing.reset();
        offscreen.reset();
    }
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    bool IsReady() const { return offscreen != nullptr; }
    const std::string& whyNot() const { return error; }

    // 0xRRGGBB of a pixel, from the top-left as pictures count.
    unsigned Rgb(int x, int y) const {
        onRead->Fresh();
        return offscreen->Pixel(x, y) >> 8;
    }
    static unsigned Rgb(const platform::Color& c) {
        const auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f) & 0xFFu; };
        return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }

    // The share (0..1) of the element's on-screen rectangle whose pixels pass the test.
    double Share(const ScreenProbe& probe, const std::function<bool(unsigned)>& test) const {
        onRead->Fresh();
        const auto corners = probe.Corners();
        const int x0 = std::max(0, static_cast<int>(corners[0].x + 0.5f));
        const int x1 = std::min(w, static_cast<int>(corners[1].x + 0.5f));
        const int top = std::max(0, h - static_cast<int>(corners[1].y + 0.5f));
        const int bottom = std::min(h, h - static_cast<int>(corners[0].y + 0.5f));
        long all = 0;
        long passed = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = x0; x < x1; ++x) {
                ++all;
                if (test(offscreen->Pixel(x, y) >> 8)) ++passed;
            }
        }
        return all > 0 ? static_cast<double>(passed) / static_cast<double>(all) : 0.0;
    }

    // The colour its image's sprite draws in: the manifest look tinted by the image; 0 without one.
    static unsigned ManifestColour(const ScreenProbe& probe) {
        const platform::GameObject* o = probe.object();
        const auto* image = o != nullptr ? o->GetComponent<platform::Image>() : nullptr;
        if (image == nullptr || image->sprite() == nullptr || !image->sprite()->look()) return 0;
        return Rgb(image->sprite()->look()->color * image->color());
    }

    // At least `share` of the element's rectangle shows its image's manifest colour.
    bool ShowsColour(const ScreenProbe& probe, double share = 0.3) const {
        const unsigned colour = ManifestColour(probe);
        return Share(probe, [colour](unsigned p) { return p == colour; }) >= share;
    }
    // Something is written over the backdrop colour inside the element: at least `share` of its pixels differ.
    bool ShowsGlyphs(const ScreenProbe& probe, unsigned backdrop, double share = 0.005) const {
        return Share(probe, [backdrop](unsigned p) { return p != backdrop; }) >= share;
    }

    // The element's label, wrapped and sized as the renderer draws it, is no taller than its rectangle: its lines
    // stay inside it, clear of what stands below. False without a label.
    bool TextFits(const ScreenProbe& probe) const {
        const platform::GameObject* o = probe.object();
        const auto* label = o != nullptr ? o->GetComponent<platform::Label>() : nullptr;
        const auto* rt = o != nullptr ? dynamic_cast<const platform::RectTransform*>(o->transform()) : nullptr;
        if (label == nullptr || rt == nullptr || rt->rect().height <= 0.0f) return false;
        const auto corners = probe.Corners();
        const float width = corners[1].x - corners[0].x;
        const float height = corners[1].y - corners[0].y;
        const int size = static_cast<int>(std::lround(label->fontSize() * height / rt->rect().height));
        const int wrap = std::max(1, static_cast<int>(std::lround(width)));
        const auto& entry = drawing->textCache().Get(label->text(), size, wrap,
                                                     static_cast<platform::SdlTextCache::Align>(label->alignment()));
        return static_cast<float>(entry.height) <= height + 1.0f;
    }

    // Pixels of the box that marks art unknown to the manifest.
    long MissingArtPixels() const {
        onRead->Fresh();
        const unsigned magenta = Rgb(platform::SdlSceneRenderer::MISSING);
        long count = 0;
        for (const unsigned pixel : offscreen->Pixels()) count += (pixel >> 8) == magenta ? 1 : 0;
        return count;
    }

    void Save(const std::string& name) const {
        if (const char* folder = std::getenv("SCRAPLINE_TEST_PICTURES")) {
            onRead->Fresh();
            std::string whyNot;
            (void)offscreen->SavePng(std::string(folder) + "/" + name, whyNot);
        }
    }

private:
    int w;
    int h;
    std::string error;
    std::unique_ptr<platform::SdlOffscreen> offscreen;
    std::unique_ptr<platform::SdlSceneRenderer> drawing;
    std::unique_ptr<DrawnOnRead> onRead;  // drawing is a cache of the frame, so reads stay const
};

}  // namespace testsupport
