/*
 * Registers a callback that renders a fresh frame off screen for each capture instead of reading
 * the window back, and returns false as soon as a step fails.
 */
#include "platform/sdl/SdlScreenCapture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/engine/ScreenCapture.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"

namespace platform {

void SdlScreenCapture::Install() {
    ScreenCapture::Install([](const std::string& path, std::string& whyNot) {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ec;
        // An existing folder leaves ec clear, as does a bare file name, whose parent is empty.
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (ec) {
            whyNot = "the folder " + folder.string() + " cannot be made: " + ec.message();
            return false;
        }
        auto picture = SdlOffscreen::Create(SdlBackend::LOGICAL_WIDTH, SdlBackend::LOGICAL_HEIGHT, whyNot);
        if (!picture) return false;
        // Declared after picture, so it is destroyed first, while picture still exists.
        SdlSceneRenderer drawing(picture->renderer(), nullptr);
        drawing.DrawFrame();
        return picture->SavePng(path, whyNot);
    });
}

}  // namespace platform
