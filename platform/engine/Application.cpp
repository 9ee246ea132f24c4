/*
 * Answers questions about the program, its folders, the locale and the machine, and keeps a few
 * process-wide switches in one AppState reached through TheApp(). Folder lookups ask HomeOverride
 * first, fall back to the XDG rules and then pass through Ensure. Folders, language and machine
 * descriptions are worked out afresh on each call, so a changed environment or a SetHome shows at
 * the next lookup. OpenURL checks an address, then hands it to the stored opener or spawns the
 * desktop's own.
 */
#include "platform/engine/Application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace platform {
namespace {

// The initialisers here are the start-up values: Reset() assigns a fresh AppState and
// IsAsStarted() compares against one. A field added here is reset by itself, but has to be added
// to that comparison by hand.
struct AppState {
    std::filesystem::path home;
    bool keepScreenOn = false;
    bool cursorVisible = true;
    bool multiTouchEnabled = true;
    bool runInBackground = false;
    bool quitRequested = false;
    Application::Opener opener;
};

AppState& TheApp() {
    static AppState state;
    return state;
}

// An unset variable and one set to nothing both come back as an empty string, so callers test only
// for emptiness.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::filesystem::path UserHome() {
    const auto home = Env("HOME");
    if (!home.empty()) {
        return home;
    }
    std::error_code ec;
    const auto here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : here;
}

// The XDG base folder named by `variable`, or `fallback` under the user's home. Relative values are ignored, as the
// base-directory rules ask.
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    const std::filesystem::path value = Env(variable);
    if (!value.empty() && value.is_absolute()) {
        return value / "scrapline";
    }
    return UserHome() / fallback / "scrapline";
}

// A home given to SetHome wins over the environment variable; an empty result tells the callers to
// use the XDG folders.
std::filesystem::path HomeOverride() {
    if (!TheApp().home.empty()) {
        return TheApp().home;
    }
    return Env("SCRAPLINE_HOME");
}

std::filesystem::path Ensure(std::filesystem::path folder) {
    std::error_code ec;
    // An existing folder is no error. A failure is logged and the path still returned, so callers
    // can't take the result as proof that the folder exists.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Debug::LogError(fmt::format("cannot create the folder {}: {}", folder.string(), ec.message()));
    }
    return folder;
}

// A file that can't be opened leaves the line empty, which deviceModel() reads as no answer.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    return line;
}

std::string OsReleasePrettyName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    constexpr std::string_view KEY = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (line.rfind(KEY, 0) == 0) {
            auto value = line.substr(KEY.size());
            // Quotes come off only as a pair, so PRETTY_NAME="Foo 1" gives Foo 1. The size check
            // is needed because a lone quote character would be both front and back.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

}  // namespace

std::string_view Application::productName() { return "Scrapline"; }

std::string_view Application::version() { return SCRAPLINE_VERSION_TEXT; }

std::filesystem::path Application::persistentDataPath() {
    const auto home = HomeOverride();
    return Ensure(home.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : home / "persistent");
}

std::filesystem::path Application::configurationPath() {
    const auto home = HomeOverride();
    return Ensure(home.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : home / "config");
}

void Application::SetHome(const std::filesystem::path& home) { TheApp().home = home; }

SystemLanguage Application::systemLanguage() {
    auto language = Env("LANGUAGE");
    // LANGUAGE may list several choices: "de:en" is cut to "de". Without a colon, find gives npos
    // and substr keeps the whole text; ":en" gives an empty string and falls through to the locale
    // variables.
    language = language.substr(0, language.find(':'));
    if (!language.empty()) {
        return SystemLanguageFromLocale(language);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto locale = Env(variable);
        if (!locale.empty()) {
            return SystemLanguageFromLocale(locale);
        }
    }
    return SystemLanguage::Unknown;
}

std::string Application::deviceModel() {
    const auto model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!model.empty()) {
        return model;
    }
    utsname names{};
    return uname(&names) == 0 ? fmt::format("{} PC", names.machine) : std::string("PC");
}

std::string Application::operatingSystem() {
    utsname names{};
    const auto kernel = uname(&names) == 0 ? fmt::format("{} {} {}", names.sysname, names.release, names.machine)
                                           : std::string("Linux");
    const auto distribution = OsReleasePrettyName();
    return distribution.empty() ? kernel : fmt::format("{} ({})", distribution, kernel);
}

bool Application::keepScreenOn() { return TheApp().keepScreenOn; }
void Application::keepScreenOn(bool on) { TheApp().keepScreenOn = on; }
bool Application::cursorVisible() { return TheApp().cursorVisible; }
void Application::cursorVisible(bool visible) { TheApp().cursorVisible = visible; }
bool Application::multiTouchEnabled() { return TheApp().multiTouchEnabled; }
void Application::multiTouchEnabled(bool enabled) { TheApp().multiTouchEnabled = enabled; }
bool Application::runInBackground() { return TheApp().runInBackground; }
void Application::runInBackground(bool run) { TheApp().runInBackground = run; }

void Application::Quit() { TheApp().quitRequested = true; }
bool Application::isQuitRequested() { return TheApp().quitRequested; }

void Application::Reset() { TheApp() = AppState{}; }

namespace {

// The desktop's opener, started with an argument vector (no shell reads the address) and reaped off the main
// thread so that a slow browser start never stalls a frame.
bool SpawnOpener(const std::vector<std::string>& arguments) {
    // These pointers borrow the strings' storage, so `arguments` must stay alive and unchanged
    // until the spawn call returns; the null entry ends the vector, as posix_spawnp needs.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The child's id is captured by value because the detached thread can outlive this call.
    // Without waitpid an ended opener would remain as a zombie while the program runs.
    std::thread([child] {
        int status = 0;
        (void)waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace

bool Application::OpenURL(std::string_view address) {
    const bool control = std::any_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as below
        // 0x20 (0xC3 reads as -61). The cast keeps such addresses from being refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (address.empty() || address.front() == '-' || control) {
        Debug::LogWarning(fmt::format("an address that is empty, starts with \"-\" or holds control characters is not "
                                      "opened ({} bytes)",
                                      address.size()));
        return false;
    }
    const std::vector<std::string> arguments = {"xdg-open", std::string(address)};
    const Opener& opener = TheApp().opener;
    const bool opened = opener ? opener(arguments) : SpawnOpener(arguments);
    if (!opened) Debug::LogWarning("the desktop's opener could not be started for an address");
    return opened;
}

void Application::SetOpener(Opener opener) { TheApp().opener = std::move(opener); }

bool Application::IsAsStarted() {
    const AppState& s = TheApp();
    const AppState start;
    // Two std::function values can't be compared with each other, so the opener counts as at start
    // when it is empty.
    return s.home == start.home && s.keepScreenOn == start.keepScreenOn && s.cursorVisible == start.cursorVisible &&
           s.multiTouchEnabled == start.multiTouchEnabled && s.runInBackground == start.runInBackground &&
           s.quitRequested == start.quitRequested && !s.opener;
}

}  // namespace platform
