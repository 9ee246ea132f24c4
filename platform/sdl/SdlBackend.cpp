/*
 * Opens the window and renderer, turns SDL's event queue into calls on Input and Engine, and
 * clears and presents each frame. Positions reach the input code in the logical screen's pixels,
 * counted from the bottom, whether they come from the mouse or from fingers. Small flags remember
 * the last focus, minimise, cursor and screen saver state, so that only changes are passed on. A
 * frame runs BeginFrame, then the drawing, then Present.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Screen.h"

namespace platform {
namespace {

// The three ranges are mapped by offset, which relies on both SDL's codes and KeyCode running
// without gaps there: SDLK_c is two past SDLK_a and so becomes KeyCode::A + 2. Keys with no
// counterpart give KeyCode::None.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;  // the phone's back key
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// SDL numbers the middle button before the right one, while the engine has right as 1 and middle
// as 2, so the number cannot simply be shifted. Other buttons give -1, which PumpEvents drops.
int ToButton(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL reports logical pixels from the top; the game counts from the bottom.
Vector2 ToScreen(int x, int y) { return {static_cast<float>(x), static_cast<float>(SdlBackend::LOGICAL_HEIGHT - y)}; }

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::TryOpen(const std::string& title, std::string& whyNot) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        whyNot = std::string("the video system did not start: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers start without error but show nothing on a screen, so they are treated as
    // having no display.
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        whyNot = std::string("the video driver is \"") + driver + "\"";
        SDL_Quit();
        return nullptr;
    }

    // The largest 9:16 window that fits in nine tenths of the usable screen.
    SDL_Rect usable{0, 0, LOGICAL_WIDTH / 2, LOGICAL_HEIGHT / 2};
    // If the usable area cannot be had, the whole display's bounds serve; if neither call fills
    // the rectangle, its starting 540 x 960 gives a window of 486 x 864.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    int height = std::max(320, usable.h * 9 / 10);
    int width = height * 9 / 16;
    // The height is tried first, and the width decides when the screen is too narrow: 500 x 1000
    // usable gives 506 x 900, wider than the 450 allowed, so the window becomes 450 x 800. The
    // minimums of 320 and 180 belong to the same 9:16 shape.
    if (width > usable.w * 9 / 10) {
        width = std::max(180, usable.w * 9 / 10);
        height = width * 16 / 9;
    }

    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->window_) {
        whyNot = std::string("no window could be opened: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to drawing in software when no accelerated renderer can be made, so the game
    // still runs without a usable graphics driver.
    if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!backend->renderer_) {
        whyNot = std::string("no renderer could be made: ") + SDL_GetError();
        SDL_DestroyWindow(backend->window_);
        // Cleared because the destructor still runs on this object and destroys any window it
        // finds set.
        backend->window_ = nullptr;
        SDL_Quit();
        return nullptr;
    }
    // Letterboxes the logical screen into the window and maps mouse positions back to logical pixels.
    SDL_RenderSetLogicalSize(backend->renderer_, LOGICAL_WIDTH, LOGICAL_HEIGHT);
    Screen::SetSize(LOGICAL_WIDTH, LOGICAL_HEIGHT);
    // Set last, so Current() only ever hands out a backend whose window and renderer both exist.
    current_ = backend.get();
    return backend;
}

SdlBackend::~SdlBackend() {
    // A backend that never became the current one must not clear the pointer to another that did.
    if (current_ == this) current_ = nullptr;
    if (screenSaverDisabled_) SDL_EnableScreenSaver();
    // The renderer draws into the window, so it goes first, and SDL itself is shut down after
    // both.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Empties the whole queue even after a close request, so events behind it are still delivered in
// this call.
bool SdlBackend::PumpEvents() {
    Engine& engine = Engine::Get();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Holding a key makes SDL send repeated key-downs; only the first is passed on, so
                // one press is one down and one up.
                if (e.key.repeat == 0) Input::FeedKey(ToKeyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                // The text lies inside the event itself and holds only until the next poll
                // overwrites it.
                Input::FeedText(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as fingers below
                const int button = ToButton(e.button.button);
                if (button >= 0) {
                    Input::FeedPointerButton(button, e.type == SDL_MOUSEBUTTONDOWN, ToScreen(e.button.x, e.button.y));
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                // Turning away from the player zooms in, as fingers spreading apart do.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::FeedScroll(Vector2(e.wheel.preciseX * sign, e.wheel.preciseY * sign));
                break;
            }
            case SDL_MOUSEMOTION:
                // SDL also reports a touch as mouse movement; without this check one finger would
                // move the pointer as well as its own touch.
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedPointerPosition(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger places are fractions of the window; the letterbox maps them to logical pixels.
                int w = 0, h = 0;
                // Asked for with every finger event because the window can be resized. The size is
                // in window units rather than pixels, which differ on high-density screens, and
                // window units are what the mapping below expects.
                SDL_GetWindowSize(window_, &w, &h);
                float lx = 0.0f, ly = 0.0f;
                SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * static_cast<float>(w)),
                                          static_cast<int>(e.tfinger.y * static_cast<float>(h)), &lx, &ly);
                const auto event = e.type == SDL_FINGERDOWN ? Input::FingerEvent::Down
                                   : e.type == SDL_FINGERUP ? Input::FingerEvent::Up
                                                            : Input::FingerEvent::Move;
                // Flips the height as ToScreen does, but keeps the fraction: a logical y of 480
                // from the top becomes 1440 from the bottom.
                Input::FeedTouch(static_cast<int>(e.tfinger.fingerId), event,
                                 Vector2(lx, static_cast<float>(LOGICAL_HEIGHT) - ly));
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        // The flag starts as true, so the focus event that comes with opening the
                        // window sends nothing; the engine hears only of real changes.
                        if (!focused_) {
                            focused_ = true;
                            engine.SendApplicationFocus(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (focused_) {
                            focused_ = false;
                            engine.SendApplicationFocus(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!minimised_) {
                            minimised_ = true;
                            engine.SendApplicationPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // Coming back may bring both a restored and a shown event. The first one
                        // clears the flag, so the engine gets one resume for each pause.
                        if (minimised_) {
                            minimised_ = false;
                            engine.SendApplicationPause(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return open;
}

// With a null event pointer SDL leaves the event in the queue, so the next PumpEvents still
// handles it.
void SdlBackend::WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void SdlBackend::BeginFrame() {
    // Outside the logical screen stays black; the drawing at the render stage fills the screen itself.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // SDL does not promise to keep the old picture after a present, so each frame has to start
    // with this clear. The black set above stays the renderer's draw colour until the drawing code
    // picks another.
    SDL_RenderClear(renderer_);
}

void SdlBackend::Present() { SDL_RenderPresent(renderer_); }

void SdlBackend::ShowCursor(bool visible) {
    // Makes repeated calls with the same value free, so callers need not track the cursor
    // themselves.
    if (visible == cursorShown_) return;
    cursorShown_ = visible;
    (void)SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlBackend::KeepScreenOn(bool keepOn) {
    if (keepOn == screenSaverDisabled_) return;
    // The destructor reads this flag too, to turn the screen saver back on if it is still held
    // off.
    screenSaverDisabled_ = keepOn;
    if (keepOn) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace platform
