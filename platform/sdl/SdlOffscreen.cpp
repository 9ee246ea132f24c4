/*
 * Makes an ARGB8888 surface in memory, lets SDL's software renderer draw into it and reads the
 * result back as packed values or as a PNG file. Create builds the surface first and the renderer
 * on top of it, and the object owns both. Pixel and SavePng flush the renderer before touching the
 * surface, because queued draw commands may not have reached it yet.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Screen.h"

namespace platform {

std::unique_ptr<SdlOffscreen> SdlOffscreen::Create(int width, int height, std::string& whyNot) {
    // The constructor is private, out of reach of make_unique. On an early return the destructor
    // frees whatever was made so far.
    std::unique_ptr<SdlOffscreen> out(new SdlOffscreen());
    out->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out->surface_) {
        whyNot = std::string("no picture could be made: ") + SDL_GetError();
        return nullptr;
    }
    out->renderer_ = SDL_CreateSoftwareRenderer(out->surface_);
    if (!out->renderer_) {
        whyNot = std::string("no software renderer could be made: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(out->renderer_, Screen::width(), Screen::height());
    SDL_SetRenderDrawColor(out->renderer_, 0, 0, 0, 255);
    // The clear covers the whole surface, letterbox bars included, so a place nothing draws on
    // reads as 0x000000FF.
    SDL_RenderClear(out->renderer_);
    return out;
}

// The renderer draws into the surface, so it goes first.
SdlOffscreen::~SdlOffscreen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int SdlOffscreen::width() const { return surface_->w; }
int SdlOffscreen::height() const { return surface_->h; }

unsigned SdlOffscreen::Pixel(int x, int y) const {
    // Outside the surface the answer is 0, clear black, which differs from the opaque black of the
    // cleared surface.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    SDL_RenderFlush(renderer_);  // drawing may be batched until now
    // The pitch is in bytes and may be more than four times the width, so rows are stepped in
    // bytes.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const Uint32 value = *reinterpret_cast<const Uint32*>(row + static_cast<size_t>(x) * 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return (static_cast<unsigned>(r) << 24) | (static_cast<unsigned>(g) << 16) | (static_cast<unsigned>(b) << 8) | a;
}

std::vector<unsigned> SdlOffscreen::Pixels() const {
    std::vector<unsigned> out;
    out.reserve(static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h));
    for (int y = 0; y < surface_->h; ++y) {
        for (int x = 0; x < surface_->w; ++x) out.push_back(Pixel(x, y));
    }
    return out;
}

bool SdlOffscreen::SavePng(const std::string& path, std::string& whyNot) const {
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        whyNot = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
