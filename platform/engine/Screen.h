#pragma once

#include "platform/render/Rect.h"

namespace platform {

// The size of the game's screen in pixels, as the UI lays itself out against it. Headless runs keep the phone
// size the desktop window shows; the backend sets it when it opens.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // sizes below 1 are refused
    // The part of the screen clear of notches and rounded corners, in pixels from the lower left; the whole
    // screen until a device (or a test) sets one. A new size forgets it.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    // Pixels per inch.
    static float dpi();
    static void SetDpi(float value);  // values below 1 are refused
};

}  // namespace platform
