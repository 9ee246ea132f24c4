#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SystemLanguage.h"

namespace platform {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// What the program knows about itself and the device it runs on, and the few switches the game sets at start-up
// for the backend and the frame loop to read. Process-wide; tests call Reset() between cases.
class Application {
public:
    static std::string_view productName();
    // Dotted numeric version of the build ("0.1.0"), the same text the save file is matched against.
    static std::string_view version();

    // Where the player's files live: $SCRAPLINE_HOME/persistent when that variable (or SetHome) is set, else
    // $XDG_DATA_HOME/scrapline, else ~/.local/share/scrapline. Created on first use.
    static std::filesystem::path persistentDataPath();
    // Where preferences live: $SCRAPLINE_HOME/config, else $XDG_CONFIG_HOME/scrapline, else ~/.config/scrapline.
    static std::filesystem::path configurationPath();
    // Points both folders at one home (tests use a temporary folder); an empty path goes back to the environment.
    static void SetHome(const std::filesystem::path& home);

    // The device language from the locale: the first entry of $LANGUAGE, else $LC_ALL, $LC_MESSAGES, $LANG.
    static SystemLanguage systemLanguage();

    // A desktop build: never the editor, never a phone.
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }
    static bool isMobilePlatform() { return false; }
    // For the support mail: the machine's product name and the operating system's description.
    static std::string deviceModel();
    static std::string operatingSystem();

    // Hands an address to the desktop's opener ("xdg-open"), as one argument. An empty address, one starting
    // with "-" (the opener would read it as an option) or one holding control characters is refused with a
    // warning. True when the opener was started; what it makes of the address is its own affair.
    static bool OpenURL(std::string_view address);
    // Runs in place of the desktop's opener with the whole argument vector (tests); empty puts it back.
    using Opener = std::function<bool(const std::vector<std::string>& arguments)>;
    static void SetOpener(Opener opener);

    // The screen saver stays off while this is set (the backend reads it every frame).
    static bool keepScreenOn();
    static void keepScreenOn(bool on);
    // The system pointer shows while this is set (the default); the backend reads it every frame.
    static bool cursorVisible();
    static void cursorVisible(bool visible);
    // With multi-touch off only the first touch is delivered.
    static bool multiTouchEnabled();
    static void multiTouchEnabled(bool enabled);
    // Whether the game keeps stepping while the window is minimised.
    static bool runInBackground();
    static void runInBackground(bool run);

    // Asks the frame loop to end after the current frame; the loop delivers the quit notices.
    static void Quit();
    static bool isQuitRequested();

    // Back to the start-up values and the environment's folders.
    static void Reset();
    // Every switch and folder as at start-up (nothing a test left set).
    static bool IsAsStarted();
};

}  // namespace platform
