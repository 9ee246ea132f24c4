/*
 * Probes a web page on detached worker threads and turns the results into a status and callbacks
 * on the main thread. ForceReverification and Request each start a worker that touches nothing but
 * its own copies and the shared Inbox; Step empties that inbox each frame and alone applies what
 * it finds. The rest of the state has no lock and belongs to the main thread. Attach ties it to
 * the current engine and raises a generation number, by which late answers for an earlier engine
 * are recognised. In manual mode no worker starts, and Answer and AnswerRequest fill the inbox
 * instead.
 */
#include "platform/sdk/Reachability.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/sdk/ReachabilitySettings.h"

namespace platform {

namespace {

// Filled by workers, emptied by the main thread. Shared so a worker that outlives a test (or the program's
// statics) never writes into freed memory.
struct Inbox {
    std::mutex lock;
    struct Answer {
        uint64_t generation;
        // Chooses which fields count: a verification carries its result in status, a request in
        // request and ok.
        bool isVerification;
        ReachabilityStatus status;
        uint64_t request;
        bool ok;
    };
    std::deque<Answer> answers;
};

struct ReachabilityState {
    uint64_t serial = 0;
    uint64_t generation = 0;  // answers of an earlier engine are dropped
    ReachabilityStatus status = ReachabilityStatus::Offline;
    // True from the start of a verification until Step takes its answer; it keeps two from running
    // at once.
    bool verifying = false;
    bool manual = false;
    size_t verifications = 0;
    double lastVerification = 0.0;
    std::vector<std::pair<Reachability::HandlerId, Reachability::StatusHandler>> handlers;
    // Not reset for a new engine, so an id kept from an earlier one cannot remove a newer handler.
    Reachability::HandlerId nextHandler = 1;
    uint64_t nextRequest = 1;
    // Callbacks wait here on the main thread; a worker carries only the id, by which Step finds
    // the callback again.
    std::vector<std::pair<uint64_t, std::function<void(bool)>>> requests;
    std::deque<uint64_t> manualRequests;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

ReachabilityState& ReachabilityS() {
    static ReachabilityState s;
    return s;
}

// Keeps at most the first 4096 bytes but reports the whole chunk as consumed, because libcurl
// aborts a transfer when the count differs. With 4000 bytes held and 300 arriving, 96 are appended
// and 300 returned.
size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t bytes = size * count;
    if (body->size() < 4096) body->append(data, std::min(bytes, 4096 - body->size()));
    return bytes;
}

struct Outcome {
    CURLcode code;
    long status;
    std::string body;
};

// Blocks until the transfer ends, so it runs on workers only. The code stays CURLE_FAILED_INIT
// when no handle can be made, and the status stays 0 when no response arrives.
Outcome Get(const std::string& url, float timeoutSeconds) {
    static std::once_flag init;
    // Several workers may get here together; call_once lets one initialise libcurl while the
    // others wait.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Outcome outcome{CURLE_FAILED_INIT, 0, {}};
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return outcome;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is left as the answer itself, so a portal's 302 reaches Verify as a status that
    // differs from the expected one.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Seconds become whole milliseconds: 5.0 gives 5000. To libcurl a total time-out of 0 means no
    // limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &KeepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &outcome.body);
    outcome.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.status);
    curl_easy_cleanup(curl);
    return outcome;
}

// CURLE_OK only says that the transfer completed, whatever the HTTP status, so status and body are
// compared here. With 204 expected, a login page sent with 200 gives Mismatch. An expected body
// has to fit in the 4096 bytes that KeepBody retains.
ReachabilityStatus Verify(const std::string& url, long expectedStatus, const std::string& expectedBody,
                          float timeoutSeconds) {
    const Outcome o = Get(url, timeoutSeconds);
    switch (o.code) {
        case CURLE_OK:
            if (o.status != expectedStatus) return ReachabilityStatus::Mismatch;
            if (!expectedBody.empty() && o.body != expectedBody) return ReachabilityStatus::Mismatch;
            return ReachabilityStatus::Verified;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
            return ReachabilityStatus::Offline;
        // The server or proxy was reached but the exchange failed, for instance on a bad
        // certificate, or the request could not be made at all.
        default:
            return ReachabilityStatus::Error;
    }
}

// Handlers hear changes only; setting the same status again is silent. The new value is stored
// first, so a handler that asks for the status already sees it. A handler removed during the round
// is still called in that round, and one added waits for the next change.
void SetStatus(ReachabilityStatus status) {
    ReachabilityState& s = ReachabilityS();
    if (s.status == status) return;
    s.status = status;
    const auto handlers = s.handlers;  // a handler may add or remove handlers
    for (const auto& [id, handler] : handlers) {
        try {
            handler(status);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("reachability status handler threw: ") + e.what());
        }
    }
}

}  // namespace

void ReachabilitySettings::FromJson(const nlohmann::ordered_json& json) {
    // A missing key keeps the value the member already has, so the file may name just the settings
    // it changes.
    probeUrl = json.value("probeUrl", probeUrl);
    expectedStatus = json.value("expectedStatus", expectedStatus);
    expectedBody = json.value("expectedBody", expectedBody);
    timeoutSeconds = json.value("timeoutSeconds", timeoutSeconds);
    verifyPeriodSeconds = json.value("verifyPeriodSeconds", verifyPeriodSeconds);
}

const ReachabilitySettings& ReachabilitySettings::Current() {
    if (const auto* loaded = Resources::Load<ReachabilitySettings>("ReachabilitySettings")) return *loaded;
    static const ReachabilitySettings defaults;
    return defaults;
}

// Called first by the methods that depend on the engine, and returns at once while the serial is
// unchanged. The status is set directly rather than through SetStatus, so the old engine's
// listeners hear nothing of the change.
void Reachability::Attach() {
    ReachabilityState& s = ReachabilityS();
    Engine& engine = Engine::Get();
    if (s.serial == engine.serial()) return;
    // A new engine starts unverified with no listeners; the test switch belongs to the process.
    s.serial = engine.serial();
    // Clearing the inbox below drops answers that have already arrived; the generation catches
    // those still under way. A worker started in generation 3 delivers a 3, which Step skips once
    // this is 4.
    ++s.generation;
    s.status = ReachabilityStatus::Offline;
    s.verifying = false;
    s.verifications = 0;
    s.lastVerification = 0.0;
    s.handlers.clear();
    s.requests.clear();
    s.manualRequests.clear();
    {
        std::lock_guard guard(s.inbox->lock);
        s.inbox->answers.clear();
    }
    (void)engine.AddFrameSystem(FrameStage::EngineServices, "Reachability", &Reachability::Step);
}

ReachabilityStatus Reachability::status() {
    Attach();
    return ReachabilityS().status;
}

void Reachability::ForceReverification() {
    Attach();
    ReachabilityState& s = ReachabilityS();
    if (s.verifying) return;
    // Set before the handlers hear of the pending status, so one that forces a verification in
    // turn returns above instead of starting a second.
    s.verifying = true;
    ++s.verifications;
    // The period counts from the start of a verification, not from its answer.
    s.lastVerification = Time::realtimeSinceStartupAsDouble();
    SetStatus(ReachabilityStatus::PendingVerification);
    // The verification stays open until Answer is called.
    if (s.manual) return;
    const ReachabilitySettings& settings = ReachabilitySettings::Current();
    // The worker gets copies of the settings and its own share of the inbox, so it depends on
    // neither the settings object nor the state.
    std::thread([inbox = s.inbox, generation = s.generation, url = settings.probeUrl,
                 expected = settings.expectedStatus, body = settings.expectedBody, timeout = settings.timeoutSeconds] {
        const ReachabilityStatus status = Verify(url, expected, body, timeout);
        // Locked only after the transfer, so the main thread does not wait on the network.
        std::lock_guard guard(inbox->lock);
        inbox->answers.push_back({generation, true, status, 0, false});
    }).detach();
}

// The handler is not told the present status, only later changes.
Reachability::HandlerId Reachability::AddStatusChanged(StatusHandler handler) {
    Attach();
    ReachabilityState& s = ReachabilityS();
    const HandlerId id = s.nextHandler++;
    s.handlers.emplace_back(id, std::move(handler));
    return id;
}

void Reachability::RemoveStatusChanged(HandlerId id) {
    std::erase_if(ReachabilityS().handlers, [id](const auto& h) { return h.first == id; });
}

void Reachability::Request(std::string url, std::function<void(bool)> callback) {
    Attach();
    ReachabilityState& s = ReachabilityS();
    const uint64_t id = s.nextRequest++;
    s.requests.emplace_back(id, std::move(callback));
    if (s.manual) {
        s.manualRequests.push_back(id);
        return;
    }
    const float timeout = ReachabilitySettings::Current().timeoutSeconds;
    std::thread([inbox = s.inbox, generation = s.generation, url = std::move(url), id, timeout] {
        // Only the transfer counts: a page answered with 404 still gives true.
        const bool ok = Get(url, timeout).code == CURLE_OK;
        std::lock_guard guard(inbox->lock);
        inbox->answers.push_back({generation, false, ReachabilityStatus::Offline, id, ok});
    }).detach();
}

void Reachability::SetManual(bool manual) { ReachabilityS().manual = manual; }

bool Reachability::manual() { return ReachabilityS().manual; }

// Ignored outside manual mode or with no verification open. The answer takes the same way through
// the inbox as a worker's, so handlers run in Step and not inside this call.
void Reachability::Answer(ReachabilityStatus status) {
    Attach();
    ReachabilityState& s = ReachabilityS();
    if (!s.manual || !s.verifying) return;
    std::lock_guard guard(s.inbox->lock);
    s.inbox->answers.push_back({s.generation, true, status, 0, false});
}

void Reachability::AnswerRequest(bool ok) {
    Attach();
    ReachabilityState& s = ReachabilityS();
    if (!s.manual || s.manualRequests.empty()) return;
    // Oldest first: with requests 7 and 8 waiting, the first call answers 7 and the next 8.
    const uint64_t id = s.manualRequests.front();
    s.manualRequests.pop_front();
    std::lock_guard guard(s.inbox->lock);
    s.inbox->answers.push_back({s.generation, false, ReachabilityStatus::Offline, id, ok});
}

size_t Reachability::verificationCount() {
    Attach();
    return ReachabilityS().verifications;
}

void Reachability::Step() {
    Attach();
    ReachabilityState& s = ReachabilityS();
    // Moved out under the lock; an empty inbox (nearly every frame) costs no allocation.
    std::vector<Inbox::Answer> arrived;
    {
        std::lock_guard guard(s.inbox->lock);
        if (!s.inbox->answers.empty()) {
            arrived.assign(std::make_move_iterator(s.inbox->answers.begin()),
                           std::make_move_iterator(s.inbox->answers.end()));
            s.inbox->answers.clear();
        }
    }
    // The lock is released by now. A callback may call Answer or AnswerRequest, which take the
    // same non-recursive mutex and would deadlock if it were still held.
    for (const Inbox::Answer& a : arrived) {
        if (a.generation != s.generation) continue;
        if (a.isVerification) {
            // Cleared before the handlers run, so one of them can start the next verification.
            s.verifying = false;
            SetStatus(a.status);
            continue;
        }
        auto it =
            std::find_if(s.requests.begin(), s.requests.end(), [&](const auto& r) { return r.first == a.request; });
        if (it == s.requests.end()) continue;
        // Moved out and erased before the call, because the callback may issue a Request, which
        // can reallocate the list and invalidate the iterator.
        auto callback = std::move(it->second);
        s.requests.erase(it);
        if (callback) {
            try {
                callback(a.ok);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("web request callback threw: ") + e.what());
            }
        }
    }
    // The periodic check keeps the answer fresh; tests drive every verification themselves.
    const float period = ReachabilitySettings::Current().verifyPeriodSeconds;
    // Repeats only after a first verification was asked for. With a period of 60, one started at
    // second 100 is followed by the next in the first frame at or after second 160.
    if (!s.manual && !s.verifying && s.verifications > 0 && period > 0.0f &&
        Time::realtimeSinceStartupAsDouble() - s.lastVerification >= period) {
        ForceReverification();
    }
}

}  // namespace platform
