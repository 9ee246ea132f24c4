/*
 * Keeps the start flag, debug setting and customer id in one shared state, and writes events to
 * the local record. Start changes the flag only through the service's answer, while the setters
 * take effect at once. SendEvent does not check that the service was started.
 */
#include "platform/sdk/AttributionService.h"

#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AnalyticsRecord.h"

namespace platform {

namespace {

struct AttributionState {
    bool started = false;
    bool debugLog = true;  // the SDK's own default
    std::string customerUserId;
};

AttributionState& AttributionS() {
    static AttributionState s;
    // The debug setting starts as true, so here it is switching it off that makes the state differ
    // from a fresh one.
    StaticRegistries::Enrol("attribution stand-in", &AttributionService::Reset, [] {
        return !AttributionS().started && AttributionS().customerUserId.empty() && AttributionS().debugLog;
    });
    return s;
}

}  // namespace

SdkService& AttributionService::service() {
    static SdkService s("attribution");
    return s;
}

void AttributionService::SetDebugLog(bool on) { AttributionS().debugLog = on; }
bool AttributionService::debugLog() { return AttributionS().debugLog; }

void AttributionService::Start(const std::string& developerKey, std::function<void()> started) {
    (void)developerKey;  // a real service checks it; here nothing is sent
    (void)AttributionS();
    service().Answer([started = std::move(started)] {
        // Set before the callback runs, so a callback that asks isStarted already sees true.
        AttributionS().started = true;
        if (started) started();
    });
}

void AttributionService::SetCustomerUserId(const std::string& id) { AttributionS().customerUserId = id; }
bool AttributionService::isStarted() { return AttributionS().started; }
// The reference points into the shared state, so a later SetCustomerUserId or Reset changes what
// it shows.
const std::string& AttributionService::customerUserId() { return AttributionS().customerUserId; }

void AttributionService::SendEvent(const std::string& name, const TextMap& values) {
    std::string members = "\"values\":";
    AnalyticsRecord::AppendTextMap(members, values);
    AnalyticsRecord::Append("attribution", "event", name, members);
}

void AttributionService::Reset() { AttributionS() = AttributionState{}; }

}  // namespace platform
