#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// The desktop window: a phone-portrait (9:16) view scaled to fit the screen, the SDL event pump turned into engine
// input and application events, and the frame's clear and present. The game draws in logical pixels of a
// LOGICAL_WIDTH x LOGICAL_HEIGHT screen, letterboxed into whatever size the window has.
class SdlBackend {
public:
    static constexpr int LOGICAL_WIDTH = 1080;
    static constexpr int LOGICAL_HEIGHT = 1920;

    // Opens the window, or answers null when no display can be used (no video device, or SDL's dummy driver).
    // `whyNot` then says why, for the one log line of the headless start.
    static std::unique_ptr<SdlBackend> TryOpen(const std::string& title, std::string& whyNot);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Feeds pending events to the engine: keys and the mouse (touch 0) to Input, focus and minimise to the
    // components' focus and pause hooks. Answers false once the window was closed.
    bool PumpEvents();
    bool minimised() const { return minimised_; }
    // Blocks until an event arrives or the timeout passes (used while minimised).
    void WaitForEvent(int timeoutMs);

    // Clears the frame before the engine's render stage draws into it; Present shows it.
    void BeginFrame();
    void Present();
    // Keeps the screen saver off while `keepOn` is set; called every frame, acts on changes.
    void KeepScreenOn(bool keepOn);
    void ShowCursor(bool visible);

    SDL_Renderer* renderer() const { return renderer_; }
    // The open window, for the drawing code that runs at the render stage; null when headless.
    static SdlBackend* Current() { return current_; }

private:
    SdlBackend() = default;
    static inline SdlBackend* current_ = nullptr;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool minimised_ = false;
    bool focused_ = true;
    bool screenSaverDisabled_ = false;
    bool cursorShown_ = true;
};

}  // namespace platform
