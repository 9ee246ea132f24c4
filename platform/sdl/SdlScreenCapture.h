#pragma once

namespace platform {

// The desktop's screen capture: the current scene drawn once into a picture of the logical screen's size (as the
// window shows it, with or without a display) and written as a PNG file; the file's folder is made when missing.
class SdlScreenCapture {
public:
    // Installs it into ScreenCapture (again after the static registries were emptied).
    static void Install();
};

}  // namespace platform
