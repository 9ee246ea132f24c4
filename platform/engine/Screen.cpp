#include "platform/engine/Screen.h"

namespace platform {
namespace {
int screenWidth = 1080;
int screenHeight = 1920;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    screenWidth = width;
    screenHeight = height;
}

}  // namespace platform
