#pragma once

#include <functional>
#include <string>

namespace platform {

// Writes what the screen shows to a PNG file. Only the backend that draws the screen can take the picture, so it
// installs the capture (the desktop's lives in platform/sdl); without one a capture is refused and logged.
class ScreenCapture {
public:
    // Writes the picture to `path`, making its folder when it is missing; false with `whyNot` when it could not.
    using Capture = std::function<bool(const std::string& path, std::string& whyNot)>;

    static void Install(Capture capture);
    static bool installed();
    // False (logged) when no capture is installed or the capture failed.
    static bool CaptureScreenshot(const std::string& path);

    static void Reset();
};

}  // namespace platform
