#include "platform/sdk/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/RemoteConfigSettings.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

constexpr const char* INSTALL_ID_FILE = "analytics-install-id";

struct State {
    std::string installId;
};

State& S() {
    static State s;
    StaticRegistries::Enrol("analytics stand-in", &AnalyticsService::Reset, [] { return S().installId.empty(); });
    return s;
}

bool LooksLikeId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The id of this installation: read back when one was made before, else made now and kept.
std::string LoadOrMakeInstallId() {
    const std::filesystem::path path = Application::persistentDataPath() / INSTALL_ID_FILE;
    {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (LooksLikeId(text)) return text;
    }
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(device()));
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!AtomicFile::Write(path, id + "\n")) Debug::LogWarning("the analytics install id could not be kept");
    return id;
}

}  // namespace

SdkService& AnalyticsService::service() {
    static SdkService s("analytics");
    return s;
}

void AnalyticsService::Start(std::function<void(const std::string& installId)> done) {
    (void)S();
    service().Answer([done = std::move(done)] {
        State& s = S();
        if (s.installId.empty()) s.installId = LoadOrMakeInstallId();
        if (done) done(s.installId);
    });
}

const std::string& AnalyticsService::installId() { return S().installId; }
std::optional<std::string> AnalyticsService::GetRemoteConfigValue(const std::string& key) {
    const std::string& name = RemoteConfigSettings::Current().entriesFile;
    // The settings name a file of the data folder, never a path elsewhere.
    if (name.empty() || std::filesystem::path(name).filename().string() != name || name == "." || name == "..") {
        Debug::LogWarning("the remote configuration's entries file is not a plain file name: " + name);
        return std::nullopt;
    }
    std::ifstream in(Application::persistentDataPath() / name);
    if (!in) return std::nullopt;
    const nlohmann::ordered_json entries = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!entries.is_object()) {
        Debug::LogWarning("the remote configuration's entries file is not a JSON object: " + name);
        return std::nullopt;
    }
    const auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

bool AnalyticsService::isStarted() { return !S().installId.empty(); }
void AnalyticsService::Reset() { S().installId.clear(); }

}  // namespace platform
