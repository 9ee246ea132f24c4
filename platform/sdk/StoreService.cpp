#include "platform/sdk/StoreService.h"

#include <algorithm>

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct State {
    bool answered = false;
    bool initialized = false;
    std::vector<StoreService::ProductDefinition> registered;
    StoreService::Listener listener;
    std::optional<std::vector<StoreService::Product>> scripted;
    std::optional<StoreService::FailureReason> failure;
    std::vector<std::string> restored;
    std::vector<std::string> pending;
    int purchases = 0;
};

State& S() {
    static State s;
    StaticRegistries::Enrol("store stand-in", &StoreService::Reset, [] {
        return !S().answered && S().registered.empty() && !S().scripted && S().pending.empty() && S().purchases == 0;
    });
    return s;
}

const StoreService::Product* Listed(const std::string& productId) {
    if (!S().scripted) return nullptr;
    const auto& products = *S().scripted;
    const auto it = std::find_if(products.begin(), products.end(),
                                 [&](const StoreService::Product& p) { return p.id == productId; });
    return it != products.end() ? &*it : nullptr;
}

StoreService::Product Find(const std::string& productId) {
    if (const StoreService::Product* listed = Listed(productId)) return *listed;
    StoreService::Product unknown;
    unknown.id = productId;
    unknown.availableToPurchase = false;
    return unknown;
}

}  // namespace

SdkService& StoreService::service() {
    static SdkService s("store");
    return s;
}

void StoreService::Initialize(std::vector<ProductDefinition> products, Listener listener) {
    S().registered = std::move(products);
    S().listener = std::move(listener);
    service().Answer([] {
        S().answered = true;
        const Listener& l = S().listener;
        if (!S().scripted) {
            if (l.initializeFailed) l.initializeFailed(NO_STORE);
            return;
        }
        S().initialized = true;
        // The store lists the registered products it knows.
        std::vector<Product> listed;
        for (const ProductDefinition& definition : S().registered) {
            if (const Product* product = Listed(definition.id)) listed.push_back(*product);
        }
        if (l.initialized) l.initialized(listed);
    });
}

bool StoreService::isAnswered() { return S().answered; }
bool StoreService::isInitialized() { return S().initialized; }
const std::vector<StoreService::ProductDefinition>& StoreService::registered() { return S().registered; }

void StoreService::InitiatePurchase(const std::string& productId) {
    ++S().purchases;
    const std::optional<FailureReason> failure =
        !S().initialized ? std::optional(FailureReason::PurchasingUnavailable) : S().failure;
    service().Answer([productId, failure] {
        if (failure) {
            if (S().listener.purchaseFailed) S().listener.purchaseFailed(Find(productId), *failure);
            return;
        }
        Deliver(productId);
    });
}

void StoreService::RestoreTransactions(std::function<void(bool)> done) {
    service().Answer([done = std::move(done)] {
        const bool ran = S().initialized;
        if (ran) {
            for (const std::string& id : std::vector<std::string>(S().restored)) Deliver(id);
        }
        if (done) done(ran);
    });
}

void StoreService::ScriptStore(std::vector<Product> products) { S().scripted = std::move(products); }
void StoreService::ScriptPurchaseFailure(std::optional<FailureReason> reason) { S().failure = reason; }
void StoreService::ScriptRestored(std::vector<std::string> productIds) { S().restored = std::move(productIds); }

void StoreService::Deliver(const std::string& productId) {
    const Listener& l = S().listener;
    const Processing processing = l.processPurchase ? l.processPurchase(Find(productId)) : Processing::Pending;
    if (processing == Processing::Pending) S().pending.push_back(productId);
}

const std::vector<std::string>& StoreService::pendingTransactions() { return S().pending; }
int StoreService::purchaseRequests() { return S().purchases; }
void StoreService::Reset() { S() = State{}; }

}  // namespace platform
