#include "platform/sdk/AttributionService.h"

#include "platform/engine/StaticRegistries.h"
#include "platform/sdk/AnalyticsRecord.h"

namespace platform {

namespace {

struct State {
    bool started = false;
    bool debugLog = true;  // the SDK's own default
    std::string customerUserId;
};

State& S() {
    static State s;
    StaticRegistries::Enrol("attribution stand-in", &AttributionService::Reset,
                            [] { return !S().started && S().customerUserId.empty() && S().debugLog; });
    return s;
}

}  // namespace

SdkService& AttributionService::service() {
    static SdkService s("attribution");
    return s;
}

void AttributionService::SetDebugLog(bool on) { S().debugLog = on; }
bool AttributionService::debugLog() { return S().debugLog; }

void AttributionService::Start(const std::string& developerKey, std::function<void()> started) {
    (void)developerKey;  // a real service checks it; here nothing is sent
    (void)S();
    service().Answer([started = std::move(started)] {
        S().started = true;
        if (started) started();
    });
}

void AttributionService::SetCustomerUserId(const std::string& id) { S().customerUserId = id; }
bool AttributionService::isStarted() { return S().started; }
const std::string& AttributionService::customerUserId() { return S().customerUserId; }

void AttributionService::SendEvent(const std::string& name, const TextMap& values) {
    std::string members = "\"values\":";
    AnalyticsRecord::AppendTextMap(members, values);
    AnalyticsRecord::Append("attribution", "event", name, members);
}

void AttributionService::Reset() { S() = State{}; }

}  // namespace platform
