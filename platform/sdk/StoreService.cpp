#include "platform/sdk/StoreService.h"

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct State {
    bool answered = false;
    std::vector<std::string> registered;
    std::optional<StoreService::PurchaseAnswer> scripted;
};

State& S() {
    static State s;
    StaticRegistries::Enrol("store stand-in", &StoreService::Reset,
                            [] { return !S().answered && S().registered.empty() && !S().scripted; });
    return s;
}

}  // namespace

SdkService& StoreService::service() {
    static SdkService s("store");
    return s;
}

void StoreService::Initialize(const std::vector<std::string>& productIds,
                              std::function<void(const std::vector<std::string>& available)> answered) {
    S().registered = productIds;
    service().Answer([answered = std::move(answered)] {
        S().answered = true;
        if (answered) answered({});
    });
}

bool StoreService::isAnswered() { return S().answered; }
const std::vector<std::string>& StoreService::registeredIds() { return S().registered; }

void StoreService::Purchase(const std::string& productId, PurchaseDone done) {
    const PurchaseAnswer answer = S().scripted.value_or(PurchaseAnswer::Failed);
    service().Answer([done = std::move(done), answer, productId] {
        if (done) done(answer, productId, answer == PurchaseAnswer::Failed ? NOT_AVAILABLE : "");
    });
}

void StoreService::ScriptPurchaseAnswer(PurchaseAnswer answer) { S().scripted = answer; }
void StoreService::Reset() { S() = State{}; }

}  // namespace platform
