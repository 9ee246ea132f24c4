/*
 * Holds the screen's size, safe area and dpi as process-wide values, starting at 1080 by 1920 and
 * 160 dpi.
 */
#include "platform/engine/Screen.h"

namespace platform {
namespace {
int screenWidth = 1080;
int screenHeight = 1920;
bool hasSafeArea = false;
Rect safe;
float screenDpi = 160.0f;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    screenWidth = width;
    screenHeight = height;
    // A safe area set for the old size is dropped, so it must be set again after each accepted
    // resize.
    hasSafeArea = false;
}

Rect Screen::safeArea() {
    return hasSafeArea ? safe : Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
}

void Screen::SetSafeArea(Rect area) {
    safe = area;
    hasSafeArea = true;
}

float Screen::dpi() { return screenDpi; }

void Screen::SetDpi(float value) {
    if (value >= 1.0f) screenDpi = value;
}

}  // namespace platform
