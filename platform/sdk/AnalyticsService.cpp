/*
 * Answers analytics and remote-configuration calls from local files and one shared in-memory
 * state. Requests that take a callback hand it to a service's Answer, so what is read before that
 * call is fixed at request time, while work inside the lambda waits for the answer. Events and
 * user properties are turned into JSON members and appended to the local record. Remote
 * configuration values are read straight from the entries file, whether or not Fetch or Activate
 * has run.
 */
#include "platform/sdk/AnalyticsService.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AnalyticsRecord.h"
#include "platform/sdk/RemoteConfigSettings.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

constexpr const char* INSTALL_ID_FILE = "analytics-install-id";
constexpr const char* SINK = "analytics";

struct AnalyticsState {
    std::string installId;
    std::string userId;
    bool activated = false;
    bool warnedBadFile = false;
    int dependencyStatus = AnalyticsService::DEPENDENCY_AVAILABLE;
    std::deque<AnalyticsService::FetchAnswer> fetchAnswers;
    bool instanceIdIncomplete = false;
    int fetches = 0;
    int64_t lastCacheAge = -1;
    int defaults = 0;
};

// True while the state still holds its starting values. lastCacheAge needs no test of its own,
// because only Fetch sets it and raises fetches in the same call. A new field that can change on
// its own has to be tested here too.
bool IsFresh(const AnalyticsState& s) {
    return s.installId.empty() && s.userId.empty() && !s.activated && !s.warnedBadFile &&
           s.dependencyStatus == AnalyticsService::DEPENDENCY_AVAILABLE && s.fetchAnswers.empty() &&
           !s.instanceIdIncomplete && s.fetches == 0 && s.defaults == 0;
}

AnalyticsState& AnalyticsS() {
    static AnalyticsState s;
    StaticRegistries::Enrol("analytics stand-in", &AnalyticsService::Reset, [] { return IsFresh(AnalyticsS()); });
    return s;
}

// Accepts exactly the form LoadOrMakeInstallId writes: 32 lower-case hexadecimal digits. An empty,
// shortened or upper-case text is refused, and a new id then replaces it.
bool LooksLikeId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The id of this installation: read back when one was made before, else made now and kept. One named result
// serves every return, so the id is never moved out of a local (GCC 12 at -O3 misreads such a move of a read-in
// string as an out-of-bounds copy).
std::string LoadOrMakeInstallId() {
    const std::filesystem::path path = Application::persistentDataPath() / INSTALL_ID_FILE;
    std::string id;
    {
        // A missing file reads as an empty text, which fails the check below like a damaged one.
        // The block closes the stream before the same path is written.
        std::ifstream in(path);
        id.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (LooksLikeId(id)) return id;
    }
    std::random_device device;
    // A refused text may still be in the string, and the digits below are appended.
    id.clear();
    // Four 32-bit numbers, each padded to eight digits, give the 32 characters LooksLikeId asks
    // for; 0x1a becomes 0000001a. Without the padding a small number would make the id too short
    // to be accepted on the next read.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(device()));
    // A folder that cannot be made does not throw; it shows as the failed write below. The id is
    // still returned then, but a later load finds no file and makes another.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!AtomicFile::Write(path, id + "\n")) Debug::LogWarning("the analytics install id could not be kept");
    return id;
}

// One parameter as the record writes it: name, type and the value in its JSON type.
void AppendParameter(std::string& out, const AnalyticsService::Parameter& p) {
    out += "{\"name\":";
    AnalyticsRecord::AppendQuoted(out, p.name);
    // The index follows the order of the types in Parameter::value: text, int64_t, double.
    // Reordering the variant means reordering these cases. A long of 3 named level gives
    // {"name":"level","type":"long","value":3}.
    switch (p.value.index()) {
        case 0:
            out += ",\"type\":\"text\",\"value\":";
            AnalyticsRecord::AppendQuoted(out, std::get<std::string>(p.value));
            break;
        case 1:
            out += ",\"type\":\"long\",\"value\":";
            out += std::to_string(std::get<int64_t>(p.value));
            break;
        default:
            out += ",\"type\":\"double\",\"value\":";
            AnalyticsRecord::AppendReal(out, std::get<double>(p.value));
            break;
    }
    out += '}';
}

}  // namespace

SdkService& AnalyticsService::service() {
    static SdkService s("analytics");
    return s;
}

SdkService& AnalyticsService::instanceIdService() {
    static SdkService s("analytics instance id");
    return s;
}

void AnalyticsService::CheckAndFixDependencies(std::function<void(int status)> answered) {
    // Read now and captured, so a status scripted after the request does not change this answer.
    const int status = AnalyticsS().dependencyStatus;
    service().Answer([status, answered = std::move(answered)] {
        if (answered) answered(status);
    });
}

void AnalyticsService::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults,
                                   std::function<void()> acknowledged) {
    (void)defaults;  // the desktop's configuration has no defaults beyond the entries file
    ++AnalyticsS().defaults;
    service().Answer([acknowledged = std::move(acknowledged)] {
        if (acknowledged) acknowledged();
    });
}

// Takes its scripted ending when asked, not when answered, so endings go to fetches in the order
// of the calls. With none left, the default FetchAnswer stands: Completed with Success. The cache
// age is only noted for lastCacheAge and has no effect on the answer.
void AnalyticsService::Fetch(int64_t cacheAgeSeconds, std::function<void(FetchAnswer)> answered) {
    AnalyticsState& s = AnalyticsS();
    ++s.fetches;
    s.lastCacheAge = cacheAgeSeconds;
    FetchAnswer answer;
    if (!s.fetchAnswers.empty()) {
        answer = s.fetchAnswers.front();
        s.fetchAnswers.pop_front();
    }
    service().Answer([answer, answered = std::move(answered)] {
        if (answered) answered(answer);
    });
}

void AnalyticsService::Activate(std::function<void(bool activated)> answered) {
    service().Answer([answered = std::move(answered)] {
        // Set inside the answer, so isActivated stays false until the service has answered, and
        // set even when the caller passed no callback.
        AnalyticsS().activated = true;
        if (answered) answered(true);
    });
}

// Whether the request completes is settled at the call, but the id is loaded or made only when the
// answer runs. An incomplete request answers false with an empty id and leaves isStarted as it
// was.
void AnalyticsService::RequestInstanceId(std::function<void(bool completed, const std::string& id)> answered) {
    const bool incomplete = AnalyticsS().instanceIdIncomplete;
    instanceIdService().Answer([incomplete, answered = std::move(answered)] {
        AnalyticsState& s = AnalyticsS();
        if (incomplete) {
            if (answered) answered(false, std::string());
            return;
        }
        // The file is consulted only while no id is in memory; later requests reuse the one held
        // here.
        if (s.installId.empty()) s.installId = LoadOrMakeInstallId();
        if (answered) answered(true, s.installId);
    });
}

void AnalyticsService::SetUserId(const std::string& id) { AnalyticsS().userId = id; }

void AnalyticsService::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // A fragment of members without outer braces, handed to AnalyticsRecord::Append to go with the
    // event's name. An empty list still gives "parameters":[], whereas the overload without
    // parameters passes no members at all.
    std::string members = "\"parameters\":[";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) members += ',';
        AppendParameter(members, parameters[i]);
    }
    members += ']';
    AnalyticsRecord::Append(SINK, "event", name, members);
}

void AnalyticsService::LogEvent(const std::string& name) { AnalyticsRecord::Append(SINK, "event", name, {}); }

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    std::string members = "\"value\":";
    AnalyticsRecord::AppendQuoted(members, value);
    AnalyticsRecord::Append(SINK, "property", name, members);
}

const std::string& AnalyticsService::installId() { return AnalyticsS().installId; }
bool AnalyticsService::isStarted() { return !AnalyticsS().installId.empty(); }
bool AnalyticsService::isActivated() { return AnalyticsS().activated; }

std::optional<std::string> AnalyticsService::GetRemoteConfigValue(const std::string& key) {
    AnalyticsState& s = AnalyticsS();
    // The file name must equal its own last path component, so data/entries.json is refused
    // because that component is entries.json. The names . and .. pass that comparison and need
    // their own tests.
    const std::string& name = RemoteConfigSettings::Current().entriesFile;
    // The settings name a file of the data folder, never a path elsewhere.
    if (name.empty() || std::filesystem::path(name).filename().string() != name || name == "." || name == "..") {
        Debug::LogWarning("the remote configuration's entries file is not a plain file name: " + name);
        return std::nullopt;
    }
    std::ifstream in(Application::persistentDataPath() / name);
    if (!in) return std::nullopt;
    // With exceptions off, broken JSON gives a discarded value, which the object test below
    // catches along with arrays and plain values. The ordered type keeps a record's members in
    // file order when it is dumped.
    const nlohmann::ordered_json entries = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!entries.is_object()) {
        if (!s.warnedBadFile) {
            Debug::LogWarning("the remote configuration's entries file is not a JSON object of entries and is "
                              "ignored: " + name);
        }
        s.warnedBadFile = true;
        return std::nullopt;
    }
    // A good read arms the warning again, so a file that breaks later is reported once more.
    s.warnedBadFile = false;
    const auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    // A text is returned without its quotes; anything else as its JSON text, so the number 5 gives
    // 5 and true gives true.
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

void AnalyticsService::ScriptDependencyStatus(int status) { AnalyticsS().dependencyStatus = status; }
// Replaces whatever was still queued; it does not add to it.
void AnalyticsService::ScriptFetchAnswers(std::vector<FetchAnswer> answers) {
    AnalyticsS().fetchAnswers.assign(answers.begin(), answers.end());
}
void AnalyticsService::ScriptInstanceIdIncomplete(bool incomplete) { AnalyticsS().instanceIdIncomplete = incomplete; }
int AnalyticsService::fetchCount() { return AnalyticsS().fetches; }
int64_t AnalyticsService::lastCacheAge() { return AnalyticsS().lastCacheAge; }
int AnalyticsService::defaultsCount() { return AnalyticsS().defaults; }

// The id file stays on disk, so the next completed instance-id request reads the same id back if
// it was kept.
void AnalyticsService::Reset() { AnalyticsS() = AnalyticsState{}; }

}  // namespace platform
