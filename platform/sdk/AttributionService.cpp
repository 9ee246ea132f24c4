#include "platform/sdk/AttributionService.h"

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct State {
    bool started = false;
    std::string customerUserId;
};

State& S() {
    static State s;
    StaticRegistries::Enrol("attribution stand-in", &AttributionService::Reset, [] { return !S().started; });
    return s;
}

}  // namespace

SdkService& AttributionService::service() {
    static SdkService s("attribution");
    return s;
}

void AttributionService::Start(const std::string& developerKey, const std::string& customerUserId,
                               std::function<void()> started) {
    (void)developerKey;  // a real service checks it; here nothing is sent
    (void)S();
    service().Answer([customerUserId, started = std::move(started)] {
        S().started = true;
        S().customerUserId = customerUserId;
        if (started) started();
    });
}

bool AttributionService::isStarted() { return S().started; }
const std::string& AttributionService::customerUserId() { return S().customerUserId; }
void AttributionService::Reset() { S() = State{}; }

}  // namespace platform
