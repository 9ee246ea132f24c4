/*
 * Hands a screenshot request to the one callback held in a static slot and logs the outcome.
 */
#include "platform/engine/ScreenCapture.h"

#include "platform/engine/Debug.h"
#include "platform/engine/StaticRegistries.h"

namespace platform {
namespace {

ScreenCapture::Capture& Slot() {
    static ScreenCapture::Capture capture;
    // Runs on every access, but Enrol ignores a name it already lists. The check's own Slot() call
    // happens only when emptiness is asked for, so enrolling does not recurse.
    StaticRegistries::Enrol("screen capture", &ScreenCapture::Reset, [] { return !Slot(); });
    return capture;
}

}  // namespace

void ScreenCapture::Install(Capture capture) { Slot() = std::move(capture); }

bool ScreenCapture::installed() { return static_cast<bool>(Slot()); }

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    if (!Slot()) {
        Debug::LogWarning("ScreenCapture: nothing draws the screen here, so no screenshot is written to " + path);
        return false;
    }
    std::string whyNot;
    if (!Slot()(path, whyNot)) {
        Debug::LogError("ScreenCapture: the screenshot could not be written to " + path + " (" + whyNot + ")");
        return false;
    }
    Debug::Log("Screenshot written to " + path);
    return true;
}

void ScreenCapture::Reset() { Slot() = nullptr; }

}  // namespace platform
