#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// A picture in memory with SDL's software renderer drawing into it, for tests and for screenshots without a
// display. Its logical size is the game's screen, letterboxed into the surface's pixels as the window does.
class SdlOffscreen {
public:
    // Answers null (with `whyNot`) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SdlOffscreen> Create(int width, int height, std::string& whyNot);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const;
    int height() const;
    // The pixel at (x, y) of the surface, from its top-left, as 0xRRGGBBAA.
    unsigned Pixel(int x, int y) const;
    // Every pixel, row by row from the top, as Pixel gives them.
    std::vector<unsigned> Pixels() const;
    // Writes the surface as a PNG file; false (with `whyNot`) when it could not.
    bool SavePng(const std::string& path, std::string& whyNot) const;

private:
    SdlOffscreen() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
