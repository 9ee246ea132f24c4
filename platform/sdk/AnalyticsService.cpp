#include "platform/sdk/AnalyticsService.h"

#include <fstream>
#include <iterator>
#include <random>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticRegistries.h"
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
bool AnalyticsService::isStarted() { return !S().installId.empty(); }
void AnalyticsService::Reset() { S().installId.clear(); }

}  // namespace platform
