#pragma once

#include <array>
#include <cstdint>

#include <SDL_pixels.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// The pictures round shapes are drawn from: one large white disc with a soft edge, scaled and tinted per use, and
// copies of it already at a shape's size and colour for shapes that stay the same from frame to frame (the
// software renderer copies such a picture several times faster than it scales and tints the large one). A size
// or colour met on one frame only, as in an animation, gets no copy; copies unused for a while are let go. The
// kept copies are few and fixed in number, so a frame allocates nothing once warm.
class SdlDiscCache {
public:
    static constexpr int MASTER_SIZE = 128;
    static constexpr int MAX_COPY_SIZE = 512;  // larger shapes are drawn from the large disc

    explicit SdlDiscCache(SDL_Renderer* renderer);
    ~SdlDiscCache();
    SdlDiscCache(const SdlDiscCache&) = delete;
    SdlDiscCache& operator=(const SdlDiscCache&) = delete;

    // The white disc to scale and tint; null when SDL could not make it.
    SDL_Texture* master();
    // A copy of w x h pixels in the colour, or null when there is none (yet): the shape is then drawn from master.
    SDL_Texture* Copy(int width, int height, SDL_Color color);
    void EndFrame();

    // How many copies are kept.
    int copies() const;

private:
    struct Slot {
        int width = 0;
        int height = 0;
        uint32_t color = 0;
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;  // 0: empty
    };

    bool MakeMaster();
    SDL_Texture* MakeCopy(int width, int height, SDL_Color color);

    SDL_Renderer* renderer_;
    SDL_Surface* masterSurface_ = nullptr;
    SDL_Texture* masterTexture_ = nullptr;
    bool failed_ = false;
    std::array<Slot, 64> slots_{};
    uint64_t frame_ = 1;
};

}  // namespace platform
