#pragma once

namespace platform {

// The size of the game's screen in pixels, as the UI lays itself out against it. Headless runs keep the phone
// size the desktop window shows; the backend sets it when it opens.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // sizes below 1 are refused
};

}  // namespace platform
