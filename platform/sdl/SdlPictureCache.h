#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL_pixels.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class SdlFonts;

// The manifests' pictures, rasterised from the picture font: each emoji sequence (in each recolouring) once at the
// font's own size, which the renderer scales and tints per use, and copies of it already at the size a shape shows
// it, mirrored as it is shown, for shapes that stay the same from frame to frame (the software renderer copies
// such a picture several times faster than it scales one). A size met on one frame only, as in a tween, gets no
// copy. Both kinds are bounded (pictures by number, copies by number and pixels) and let go when unused for a
// while, so a frame allocates nothing once warm.
class SdlPictureCache {
public:
    static constexpr size_t MAX_PICTURES = 128;
    static constexpr int MAX_COPY_SIZE = 512;                    // larger shapes scale the picture at its own size
    static constexpr int64_t MAX_COPY_PIXELS = 4 * 1024 * 1024;  // over all copies
    static constexpr uint32_t NO_TINT = 0xFFFFFFFFu;

    struct Picture {
        SDL_Surface* surface = nullptr;  // null when the font has no picture for the sequence
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint32_t id = 0;
        uint64_t lastUsed = 0;
    };

    SdlPictureCache(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // Whether pictures can be drawn at all (the picture font is there).
    bool available() const;
    // The sequence at the font's own size, recoloured by `tint` (0xRRGGBBAA, NO_TINT for its own colours); null
    // when it cannot be drawn: no font, no picture in it for one of the characters (logged once), or every slot
    // in use this frame.
    const Picture* Get(std::string_view emoji, uint32_t tint = NO_TINT);
    // A copy of the picture at width x height pixels, mirrored as asked, or null when there is none (yet): the
    // caller then scales the picture itself.
    SDL_Texture* Copy(const Picture& picture, int width, int height, bool mirrorX, bool mirrorY);
    void EndFrame();

    size_t pictures() const { return pictures_.size(); }
    int copies() const;
    // How many pictures and copies were rasterised since the cache was made.
    uint64_t rasterised() const { return rasterised_; }

    // The emoji sequence in the picture font at its own size, in its own colours (null without the font).
    static SDL_Surface* Render(SdlFonts& fonts, std::string_view emoji);
    // The picture at width x height, each pixel the average of the picture's pixels under it weighted by how much
    // of it they cover, so that a picture shrunk to a third stays a picture and not a scatter of its pixels.
    static SDL_Surface* Scaled(SDL_Surface* source, int width, int height, bool mirrorX = false, bool mirrorY = false);
    // Recolours a picture: each pixel's lightness kept, its hue the tint's (mid-grey becomes the tint itself), its
    // alpha times the tint's.
    static void Recolour(SDL_Surface* surface, SDL_Color tint);

private:
    struct Key {
        std::string emoji;
        uint32_t tint;
    };
    struct KeyView {
        std::string_view emoji;
        uint32_t tint;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>{}(k.emoji) ^ (static_cast<size_t>(k.tint) * 0x9E3779B97F4A7C15ull);
        }
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.emoji, k.tint}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.emoji, k.tint}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a).tint == View(b).tint && View(a).emoji == View(b).emoji;
        }
    };
    struct Slot {
        uint32_t id = 0;
        int width = 0;
        int height = 0;
        bool mirrorX = false;
        bool mirrorY = false;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;  // 0: empty
    };

    Picture Make(std::string_view emoji, uint32_t tint);
    static void Free(Picture& picture);
    void FreeCopy(Slot& slot);
    // Makes room for `pixels` more pixels of copies by letting go of those not used this frame, oldest first.
    bool RoomFor(int64_t pixels);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::unordered_map<Key, Picture, Hash, Equal> pictures_;
    std::array<Slot, 256> slots_{};
    int64_t copyPixels_ = 0;
    uint32_t nextId_ = 1;
    uint64_t frame_ = 1;
    uint64_t rasterised_ = 0;
};

}  // namespace platform
