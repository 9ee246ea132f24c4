// The desktop program: opens the window (or runs headless when there is no display), loads the first scene, then
// runs the engine's frame loop at the target frame rate until the window is closed, the game asks to quit, or
// --frames N frames have run.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "Tessary/Config/GameConfig.h"
#include "devtools/DevScenes.h"
#include "devtools/DevtoolsSetup.h"
#include "modes/GameSetup.h"
#include "modes/SettingsAssetCheck.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SteadyClock.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/sdk/NotificationService.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/sdl/SdlScreenCapture.h"
#include "platform/storage/Preferences.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) { stopSignal = 1; }

struct Options {
    long long frames = -1;  // run this many frames, then quit; -1 runs until closed
    bool headless = false;
    bool dev = false;  // the game configuration's development preset in place of the shipped switches
    bool help = false;
    std::string screenshot;  // write the last frame to this PNG file
    std::string devScene;    // a developer test scene in place of the game's first scene
    std::string record;      // write every frame as a numbered PNG into this folder, 1/30 s of game time apart
    std::string error;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--dev") {
            o.dev = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (arg == "--dev-scene" && i + 1 < argc) {
            o.devScene = argv[++i];
        } else if (arg == "--record" && i + 1 < argc) {
            o.record = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            long long n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size() || n < 0) {
                o.error = "--frames takes a whole number of frames, not \"" + std::string(value) + "\"";
            } else {
                o.frames = n;
            }
        } else {
            o.error = "unknown option \"" + std::string(arg) + "\"";
        }
    }
    // An endless recording would only stop when the disk is full.
    if (!o.record.empty() && o.frames < 0 && o.error.empty()) o.error = "--record needs --frames N";
    return o;
}

// Recorded frames are 1/30 s of game time apart, however long each takes to draw.
constexpr double RECORD_FRAME_SECONDS = 1.0 / 30.0;

std::chrono::nanoseconds FrameBudget() {
    // -1 (not set) aims for the desktop's usual 60 frames per second.
    const int rate = platform::Time::targetFrameRate() > 0 ? platform::Time::targetFrameRate() : 60;
    return std::chrono::nanoseconds(1'000'000'000LL / rate);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    if (options.help || !options.error.empty()) {
        if (!options.error.empty()) std::fprintf(stderr, "scrapline: %s\n", options.error.c_str());
        std::fprintf(stderr, "usage: scrapline [--headless] [--dev] [--frames N] [--screenshot FILE] [--record DIR] [--dev-scene NAME]\n");
        return options.error.empty() ? 0 : 2;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    const bool recording = !options.record.empty();
    // A recording steps its own clock, so it runs on the engine's manual one.
    platform::Engine engine(recording ? nullptr : std::make_unique<platform::SteadyClock>());
    GameSetup::Register();
    DevtoolsSetup::Register();
    if (const auto cannotStart = SettingsAssetCheck::Run()) {
        std::fprintf(stderr, "scrapline: %s\n", cannotStart->c_str());
        return 1;
    }
    if (options.dev) {
        // The running settings only: data/GameConfig.json keeps the release switches.
        if (GameConfig* config = GameConfig::Instance()) config->SetDevMode();
        platform::Debug::Log("Running the development preset, as asked");
    }
    const GameConfig* running = GameConfig::Instance();
    const bool cheatsOn = running != nullptr && running->Cheat;
    if (!options.devScene.empty()) {
        // The test scenes are developer tools too; only the registered names load.
        DevScenes::Register();
        if (!cheatsOn) {
            std::fprintf(stderr, "scrapline: --dev-scene is a developer tool and the Cheat switch is off\n");
            return 2;
        }
        const auto& names = DevScenes::Names();
        if (std::find(names.begin(), names.end(), options.devScene) == names.end()) {
            std::fprintf(stderr, "scrapline: there is no developer scene \"%s\"\n", options.devScene.c_str());
            return 2;
        }
    }
    if (recording) {
        // Recording is a developer tool: it runs only while the game configuration's Cheat switch is on.
        if (!cheatsOn) {
            std::fprintf(stderr, "scrapline: --record is a developer tool and the Cheat switch is off\n");
            return 2;
        }
        std::error_code ec;
        std::filesystem::create_directories(options.record, ec);
        if (ec) {
            std::fprintf(stderr, "scrapline: the recording folder %s cannot be made (%s)\n", options.record.c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    std::unique_ptr<platform::SdlBackend> window;
    if (options.headless) {
        platform::Debug::Log("Running headless, as asked: no window");
    } else {
        std::string whyNot;
        window = platform::SdlBackend::TryOpen(std::string(platform::Application::productName()), whyNot);
        if (!window) platform::Debug::Log("No display available (" + whyNot + "); running headless");
    }
    // Sound comes with the window; a headless run stays silent.
    std::unique_ptr<platform::SdlAudioBackend> audio;
    if (window) {
        std::string whyNot;
        audio = platform::SdlAudioBackend::TryOpen(whyNot);
        if (audio) {
            platform::AudioSystem::SetBackend(audio.get());
        } else {
            platform::Debug::LogWarning("No audio output (" + whyNot + "); playing silently");
        }
    }

    // The window shows the game; a screenshot is drawn into a picture of the logical screen's size as well, so it
    // is the same with or without a display.
    std::unique_ptr<platform::SdlSceneRenderer> windowDrawing;
    if (window) {
        windowDrawing = std::make_unique<platform::SdlSceneRenderer>(window->renderer(), nullptr);
        windowDrawing->Attach();
    }
    std::unique_ptr<platform::SdlOffscreen> picture;
    std::unique_ptr<platform::SdlSceneRenderer> pictureDrawing;
    if (!options.screenshot.empty() || recording) {
        std::string whyNot;
        picture = platform::SdlOffscreen::Create(platform::SdlBackend::LOGICAL_WIDTH,
                                                 platform::SdlBackend::LOGICAL_HEIGHT, whyNot);
        if (!picture) {
            std::fprintf(stderr, "scrapline: no screenshot can be drawn (%s)\n", whyNot.c_str());
            return 1;
        }
        pictureDrawing = std::make_unique<platform::SdlSceneRenderer>(picture->renderer(), nullptr);
        pictureDrawing->Attach();
    }

    // The developer screenshot draws the scene off screen, so it works with or without a display.
    platform::SdlScreenCapture::Install();

    // The game starts in its first scene; its mode takes it on from there.
    (void)platform::SceneManager::LoadScene(options.devScene.empty() ? std::string("Intro") : options.devScene);

    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    long long framesRun = 0;
    int status = 0;
    while (options.frames < 0 || framesRun < options.frames) {
        if (stopSignal || platform::Application::isQuitRequested()) break;
        if (window) {
            if (!window->PumpEvents()) break;
            window->KeepScreenOn(platform::Application::keepScreenOn());
            window->ShowCursor(platform::Application::cursorVisible());
            if (window->minimised() && !platform::Application::runInBackground()) {
                // A minimised game neither steps nor draws; the clock's jump on return is capped by the engine.
                // Reminders still come due on the wall clock.
                platform::NotificationService::DeliverDue();
                window->WaitForEvent(100);
                nextFrame = Clock::now();
                continue;
            }
            window->BeginFrame();
        }
        if (recording) {
            engine.StepFrame(RECORD_FRAME_SECONDS);
        } else {
            engine.RunFrame();
        }
        if (window) window->Present();
        ++framesRun;
        if (recording) {
            const std::string file =
                (std::filesystem::path(options.record) / fmt::format("frame_{:05}.png", framesRun)).string();
            std::string whyNot;
            if (!picture->SavePng(file, whyNot)) {
                std::fprintf(stderr, "scrapline: frame %lld could not be written to %s (%s)\n", framesRun,
                             file.c_str(), whyNot.c_str());
                status = 1;
                break;
            }
            continue;  // no waiting: the frames are spaced in game time, not on the wall clock
        }

        nextFrame += FrameBudget();
        const auto now = Clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else if (now - nextFrame > std::chrono::milliseconds(250)) {
            nextFrame = now;  // fell far behind (a stall): do not race to catch up
        }
    }
    if (recording && status == 0)
        platform::Debug::Log(fmt::format("Recorded {0} frames into {1}; no video is encoded", framesRun, options.record));
    if (picture && !options.screenshot.empty()) {
        std::string whyNot;
        if (picture->SavePng(options.screenshot, whyNot)) {
            platform::Debug::Log("Screenshot written to " + options.screenshot);
        } else {
            std::fprintf(stderr, "scrapline: the screenshot could not be written to %s (%s)\n",
                         options.screenshot.c_str(), whyNot.c_str());
            status = 1;
        }
    }
    engine.SendApplicationQuit();
    platform::AudioSystem::SetBackend(nullptr);
    // Values set during the quit notices (or without a save of their own) still reach the file on a normal exit.
    platform::Preferences::Shared().Save();
    platform::AnalyticsRecord::Flush();
    return status;
}
