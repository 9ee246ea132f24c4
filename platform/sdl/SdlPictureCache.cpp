/*
 * Rasterises emoji sequences into textures and keeps them, along with copies scaled to the exact
 * size a shape needs. Get finds or makes a picture, and Copy finds or makes a scaled copy of it.
 * Both stamp what they touch with frame_; EndFrame lets go of what has gone unused and advances
 * that counter, so it has to run once per frame after the drawing. Slots refer to pictures by id,
 * and a picture made again gets a new id, so copies of the old one no longer match.
 */
#include "platform/sdl/SdlPictureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/sdl/SdlFonts.h"

namespace platform {
namespace {

// Counted in frames past the last use: a copy last used on frame 10 is let go at the end of frame
// 131, the first for which 10 + 120 is less.
constexpr uint64_t KEEP_COPY_FRAMES = 120;
constexpr uint64_t KEEP_PICTURE_FRAMES = 600;

// Steps in bytes by the pitch before the cast to 32-bit pixels, so the surface must have four
// bytes a pixel.
Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
}

}  // namespace

// The buckets for a full cache are set aside at once, so inserting does not rehash later. The
// renderer must outlive this object, as the destructor destroys textures made with it.
SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    pictures_.reserve(MAX_PICTURES + 1);
}

SdlPictureCache::~SdlPictureCache() {
    for (Slot& slot : slots_) FreeCopy(slot);
    for (auto& [key, picture] : pictures_) Free(picture);
}

bool SdlPictureCache::available() const { return fonts_.Pictures() != nullptr; }

void SdlPictureCache::Free(Picture& picture) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (picture.surface) SDL_FreeSurface(picture.surface);
    picture.texture = nullptr;
    picture.surface = nullptr;
}

// Only slots with a texture count towards copyPixels_, so a slot that merely noted a size gives
// nothing back. The reset sets lastUsed to 0, which marks the slot empty.
void SdlPictureCache::FreeCopy(Slot& slot) {
    if (slot.texture) {
        SDL_DestroyTexture(slot.texture);
        copyPixels_ -= static_cast<int64_t>(slot.width) * slot.height;
    }
    slot = Slot{};
}

// A sequence that cannot be made still gets an entry, with a null texture, so later calls answer
// null without rasterising or logging again while it stays cached. The pointer returned holds
// until the entry is erased, which Get does not do to entries used this frame.
const SdlPictureCache::Picture* SdlPictureCache::Get(std::string_view emoji, uint32_t tint) {
    if (!available() || emoji.empty()) return nullptr;
    // Looking up by view builds no string; Hash and Equal are transparent so that a KeyView and a
    // Key compare alike.
    auto it = pictures_.find(KeyView{emoji, tint});
    if (it == pictures_.end()) {
        if (pictures_.size() >= MAX_PICTURES) {
            // The least recently used goes, unless every one is in use this frame.
            auto oldest = pictures_.begin();
            for (auto p = pictures_.begin(); p != pictures_.end(); ++p) {
                if (p->second.lastUsed < oldest->second.lastUsed) oldest = p;
            }
            // No stamp is later than frame_, so when the oldest carries it, all the others do too,
            // and their textures may have been handed out already.
            if (oldest->second.lastUsed == frame_) return nullptr;
            Free(oldest->second);
            pictures_.erase(oldest);
        }
        it = pictures_.emplace(Key{std::string(emoji), tint}, Make(emoji, tint)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

SdlPictureCache::Picture SdlPictureCache::Make(std::string_view emoji, uint32_t tint) {
    Picture picture;
    picture.id = nextId_++;
    // A character the font has no picture for would show as its missing-glyph box: the shape is drawn instead.
    for (size_t at = 0; at < emoji.size();) {
        const char32_t c = SdlFonts::NextCharacter(emoji, at);
        // Joiners and modifiers are let through because they need no picture of their own; a hand
        // followed by a skin tone is judged by the hand.
        if (!SdlFonts::JoinsPicture(c) && !fonts_.ProvidesPicture(c)) {
            Debug::LogWarning("The picture font has no picture for '" + std::string(emoji) +
                              "'; it is drawn as a shape");
            return picture;
        }
    }
    picture.surface = Render(fonts_, emoji);
    if (!picture.surface) return picture;
    ++rasterised_;
    if (tint != NO_TINT) {
        // Unpacks 0xRRGGBBAA, each cast keeping the lowest byte: 0xFF8000FF becomes red 255, green
        // 128, blue 0, alpha 255.
        Recolour(picture.surface, {static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
                                   static_cast<Uint8>(tint >> 8), static_cast<Uint8>(tint)});
    }
    picture.width = picture.surface->w;
    picture.height = picture.surface->h;
    picture.texture = SDL_CreateTextureFromSurface(renderer_, picture.surface);
    if (!picture.texture) {
        // Free nulls both pointers, so the entry reads as one that cannot be drawn.
        Free(picture);
        return picture;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

// A size has to be met on two frames running before it earns a copy. Frame 10 notes it in a slot
// and answers null; frame 11 finds the slot stamped 10 and makes the copy. If it comes back only
// on frame 12, the stamp is renewed and the wait starts over. Once made, the copy is returned
// whenever its slot is found.
SDL_Texture* SdlPictureCache::Copy(const Picture& picture, int width, int height, bool mirrorX, bool mirrorY) {
    if (width <= 0 || height <= 0 || width > MAX_COPY_SIZE || height > MAX_COPY_SIZE || !picture.surface) {
        return nullptr;
    }
    // Empty slots have stamp 0, lower than any frame, so they are taken before a used one is given
    // up.
    Slot* oldest = &slots_[0];
    for (Slot& slot : slots_) {
        if (slot.lastUsed != 0 && slot.id == picture.id && slot.width == width && slot.height == height &&
            slot.mirrorX == mirrorX && slot.mirrorY == mirrorY) {
            // Met on the frame before too: it stays, so it is worth a copy.
            if (!slot.texture && slot.lastUsed + 1 == frame_ && RoomFor(static_cast<int64_t>(width) * height)) {
                if (SDL_Surface* scaled = Scaled(picture.surface, width, height, mirrorX, mirrorY)) {
                    slot.texture = SDL_CreateTextureFromSurface(renderer_, scaled);
                    SDL_FreeSurface(scaled);
                    if (slot.texture) {
                        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
                        copyPixels_ += static_cast<int64_t>(width) * height;
                        ++rasterised_;
                    }
                }
            }
            slot.lastUsed = frame_;
            return slot.texture;
        }
        if (slot.lastUsed < oldest->lastUsed) oldest = &slot;
    }
    if (oldest->lastUsed == frame_) return nullptr;  // every slot is in use this frame
    // Gives back the old copy's texture and pixel count before the slot is overwritten with the
    // new size.
    FreeCopy(*oldest);
    *oldest = Slot{picture.id, width, height, mirrorX, mirrorY, nullptr, frame_};
    return nullptr;
}

// A 512 x 512 copy is 262144 pixels, so sixteen of them fill the 4194304 allowed. The slot asking
// has no texture yet and so cannot be chosen to go; when the rest were all used this frame the
// answer is false and the picture is scaled by the renderer instead.
bool SdlPictureCache::RoomFor(int64_t pixels) {
    if (pixels > MAX_COPY_PIXELS) return false;
    while (copyPixels_ + pixels > MAX_COPY_PIXELS) {
        Slot* oldest = nullptr;
        for (Slot& slot : slots_) {
            if (slot.texture && slot.lastUsed < frame_ && (!oldest || slot.lastUsed < oldest->lastUsed)) oldest = &slot;
        }
        if (!oldest) return false;
        FreeCopy(*oldest);
    }
    return true;
}

void SdlPictureCache::EndFrame() {
    for (Slot& slot : slots_) {
        if (slot.lastUsed != 0 && slot.lastUsed + KEEP_COPY_FRAMES < frame_) FreeCopy(slot);
    }
    // Pictures are few and dear to make again: a sweep now and then for those long unused.
    if (frame_ % 64 == 0) {
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            // A picture last used on frame 10 passes its limit after frame 610 and goes at the
            // next sweep, frame 640.
            if (it->second.lastUsed + KEEP_PICTURE_FRAMES < frame_) {
                Free(it->second);
                it = pictures_.erase(it);
            } else {
                ++it;
            }
        }
    }
    ++frame_;
}

int SdlPictureCache::copies() const {
    int n = 0;
    for (const Slot& slot : slots_) n += slot.texture != nullptr;
    return n;
}

SDL_Surface* SdlPictureCache::Render(SdlFonts& fonts, std::string_view emoji) {
    if (!fonts.Pictures() || emoji.empty()) return nullptr;
    // The view need not end in a zero byte, which the C call needs. The caller owns the surface
    // returned.
    const std::string text(emoji);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(fonts.Pictures(), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    if (rendered->format->format == SDL_PIXELFORMAT_ARGB8888) return rendered;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

SDL_Surface* SdlPictureCache::Scaled(SDL_Surface* source, int width, int height, bool mirrorX, bool mirrorY) {
    if (!source || width <= 0 || height <= 0 || source->w <= 0 || source->h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Separable: rows first into premultiplied floats, then columns, so edges do not darken.
    const int sw = source->w;
    const int sh = source->h;
    // Source pixels under one output pixel. From 3 wide to 2 it is 1.5, so output pixel 0 takes
    // source pixel 0 with weight 1 and source pixel 1 with weight 0.5.
    const float fx = static_cast<float>(sw) / static_cast<float>(width);
    const float fy = static_cast<float>(sh) / static_cast<float>(height);
    std::vector<float> rows(static_cast<size_t>(width) * static_cast<size_t>(sh) * 4, 0.0f);
    for (int y = 0; y < sh; ++y) {
        const Uint32* in = Row(source, y);
        for (int x = 0; x < width; ++x) {
            const float x0 = static_cast<float>(x) * fx;
            const float x1 = x0 + fx;
            float acc[4] = {0, 0, 0, 0};
            for (int sx = static_cast<int>(x0); sx < sw && static_cast<float>(sx) < x1; ++sx) {
                const float w = std::min(x1, static_cast<float>(sx + 1)) - std::max(x0, static_cast<float>(sx));
                if (w <= 0.0f) continue;
                const Uint32 p = in[sx];
                // Colours are weighted by alpha as well as by coverage, so clear pixels lend no
                // colour to the average.
                const float a = static_cast<float>(p >> 24) * w;
                acc[0] += a;
                acc[1] += static_cast<float>((p >> 16) & 0xFF) * a;
                acc[2] += static_cast<float>((p >> 8) & 0xFF) * a;
                acc[3] += static_cast<float>(p & 0xFF) * a;
            }
            float* cell = &rows[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            for (int k = 0; k < 4; ++k) cell[k] = acc[k] / fx;
        }
    }
    for (int y = 0; y < height; ++y) {
        // Mirroring only changes where a finished pixel is written; the averaging is the same
        // either way.
        Uint32* dst = Row(out, mirrorY ? height - 1 - y : y);
        const float y0 = static_cast<float>(y) * fy;
        const float y1 = y0 + fy;
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int sy = static_cast<int>(y0); sy < sh && static_cast<float>(sy) < y1; ++sy) {
                const float w = std::min(y1, static_cast<float>(sy + 1)) - std::max(y0, static_cast<float>(sy));
                if (w <= 0.0f) continue;
                const float* cell =
                    &rows[(static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                for (int k = 0; k < 4; ++k) acc[k] += cell[k] * w;
            }
            const float alpha = acc[0] / fy;
            Uint32 pixel = 0;
            // Below half a level of alpha the pixel is left clear, which also keeps the division
            // by acc[0] away from zero.
            if (alpha > 0.5f) {
                const auto channel = [&](int k) {
                    // Dividing by the summed alpha undoes the weighting: half opaque red and half
                    // clear gives alpha 128 and red still 255, not a darkened 128.
                    return static_cast<Uint32>(std::clamp(acc[k] / acc[0], 0.0f, 255.0f) + 0.5f);
                };
                pixel = (static_cast<Uint32>(std::min(alpha, 255.0f) + 0.5f) << 24) | (channel(1) << 16) |
                        (channel(2) << 8) | channel(3);
            }
            dst[mirrorX ? width - 1 - x : x] = pixel;
        }
    }
    return out;
}

void SdlPictureCache::Recolour(SDL_Surface* surface, SDL_Color tint) {
    // The masks below fit this one layout; a surface in another is left as it is.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const float t[3] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f};
    for (int y = 0; y < surface->h; ++y) {
        Uint32* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            const float l = (0.299f * static_cast<float>((p >> 16) & 0xFF) +
                             0.587f * static_cast<float>((p >> 8) & 0xFF) + 0.114f * static_cast<float>(p & 0xFF)) /
                            255.0f;
            Uint32 out = (((p >> 24) * tint.a / 255) << 24);
            // With a tint channel of 0.8, lightness 0.25 gives 0.4, 0.5 gives 0.8 and 0.75 gives
            // 0.9. The shift puts k = 0, 1, 2 at bits 16, 8 and 0: red, green, blue.
            for (int k = 0; k < 3; ++k) {
                // Dark half: black to the tint; light half: the tint to white.
                const float v = l < 0.5f ? t[k] * 2.0f * l : t[k] + (1.0f - t[k]) * (2.0f * l - 1.0f);
                out |= static_cast<Uint32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f) << (16 - 8 * k);
            }
            row[x] = out;
        }
    }
}

}  // namespace platform
