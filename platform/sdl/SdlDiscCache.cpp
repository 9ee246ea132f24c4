/*
 * Supplies the textures for round shapes: a white master disc built on first need, and ready-made
 * copies kept in a fixed table of slots keyed by size and colour. Copy notes each request and
 * makes the copy once the same one comes on two frames in a row; until then it answers null and
 * the caller draws from master. The frame counter behind this moves only in EndFrame, which must
 * run once per frame, or no copy is ever made.
 */
#include "platform/sdl/SdlDiscCache.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr uint64_t KEEP_FRAMES = 120;

// Packs red, green, blue and alpha into one number to compare: 255, 128, 0, 255 becomes
// 0xFF8000FF. Alpha is part of it, so a shape that fades counts as a new colour at each step.
uint32_t Pack(SDL_Color c) {
    return (static_cast<uint32_t>(c.r) << 24) | (static_cast<uint32_t>(c.g) << 16) | (static_cast<uint32_t>(c.b) << 8) |
           c.a;
}

}  // namespace

SdlDiscCache::SdlDiscCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// Destroying an SDL renderer also frees its textures, so the cache has to go before the renderer
// does.
SdlDiscCache::~SdlDiscCache() {
    for (Slot& slot : slots_) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    }
    if (masterTexture_) SDL_DestroyTexture(masterTexture_);
    if (masterSurface_) SDL_FreeSurface(masterSurface_);
}

bool SdlDiscCache::MakeMaster() {
    if (masterTexture_) return true;
    if (failed_) return false;
    // A failure leaves this set, so the disc is not computed again at every request.
    failed_ = true;  // until it worked
    // A white disc with a soft edge (4 x 4 samples a pixel).
    masterSurface_ = SDL_CreateRGBSurfaceWithFormat(0, MASTER_SIZE, MASTER_SIZE, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!masterSurface_) return false;
    auto* pixels = static_cast<Uint32*>(masterSurface_->pixels);
    for (int y = 0; y < MASTER_SIZE; ++y) {
        for (int x = 0; x < MASTER_SIZE; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const float dx =
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f) / MASTER_SIZE - 0.5f;
                    const float dy =
                        (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f) / MASTER_SIZE - 0.5f;
                    // Coordinates run from -0.5 to 0.5 around the centre, so the disc's radius is
                    // 0.5 and its square 0.25.
                    inside += dx * dx + dy * dy <= 0.25f;
                }
            }
            // The share of the 16 samples inside becomes the alpha: all 16 give 255, 8 give 127.
            const auto alpha = static_cast<Uint32>(inside * 255 / 16);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(masterSurface_->pitch / 4) + static_cast<size_t>(x)] =
                (alpha << 24) | 0x00FFFFFFu;
        }
    }
    masterTexture_ = SDL_CreateTextureFromSurface(renderer_, masterSurface_);
    if (!masterTexture_) return false;
    SDL_SetTextureBlendMode(masterTexture_, SDL_BLENDMODE_BLEND);
    failed_ = false;
    return true;
}

SDL_Texture* SdlDiscCache::master() { return MakeMaster() ? masterTexture_ : nullptr; }

SDL_Texture* SdlDiscCache::Copy(int width, int height, SDL_Color color) {
    // Turned away before the slots are searched, so unusable sizes never push out a kept copy.
    if (width <= 0 || height <= 0 || width > MAX_COPY_SIZE || height > MAX_COPY_SIZE || !MakeMaster()) return nullptr;
    const uint32_t packed = Pack(color);
    Slot* oldest = &slots_[0];
    for (Slot& slot : slots_) {
        if (slot.lastUsed != 0 && slot.width == width && slot.height == height && slot.color == packed) {
            // Met on the frame before too: it stays, so it is worth a copy.
            if (!slot.texture && slot.lastUsed + 1 == frame_) slot.texture = MakeCopy(width, height, color);
            slot.lastUsed = frame_;
            return slot.texture;
        }
        // Empty slots have lastUsed 0 and therefore win over any used one.
        if (slot.lastUsed < oldest->lastUsed) oldest = &slot;
    }
    // Also keeps textures already handed out this frame from being destroyed while drawing may
    // still need them.
    if (oldest->lastUsed == frame_) return nullptr;  // every slot is in use this frame
    if (oldest->texture) SDL_DestroyTexture(oldest->texture);
    *oldest = Slot{width, height, packed, nullptr, frame_};
    // A shape first met on frame 7 gets null here; met again on frame 8 it gets its copy, but met
    // next on frame 9 it has to wait for frame 10.
    return nullptr;
}

SDL_Texture* SdlDiscCache::MakeCopy(int width, int height, SDL_Color color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Scaled as the renderer scales the large disc (nearest pixel), then tinted as it tints it.
    SDL_SetSurfaceBlendMode(masterSurface_, SDL_BLENDMODE_NONE);
    // With blending off, the disc's alpha is copied as it is instead of being blended with the
    // empty surface.
    SDL_BlitScaled(masterSurface_, nullptr, surface, nullptr);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const auto pitch = static_cast<size_t>(surface->pitch / 4);
    const Uint32 rgb = (static_cast<Uint32>(color.r) << 16) | (static_cast<Uint32>(color.g) << 8) | color.b;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Uint32& p = pixels[static_cast<size_t>(y) * pitch + static_cast<size_t>(x)];
            // Scales the edge's alpha by the colour's own: 127 at a colour alpha of 128 gives 63.
            const Uint32 alpha = (p >> 24) * color.a / 255;
            p = (alpha << 24) | rgb;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void SdlDiscCache::EndFrame() {
    for (Slot& slot : slots_) {
        // A slot last used on frame 10 is kept through the end of frame 130 and let go at the end
        // of 131.
        if (slot.lastUsed != 0 && slot.lastUsed + KEEP_FRAMES < frame_) {
            if (slot.texture) SDL_DestroyTexture(slot.texture);
            slot = Slot{};
        }
    }
    ++frame_;
}

int SdlDiscCache::copies() const {
    int n = 0;
    for (const Slot& slot : slots_) n += slot.texture != nullptr;
    return n;
}

}  // namespace platform
