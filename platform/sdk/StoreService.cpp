/*
 * Imitates a billing library with one shared state: scripting calls set what the store knows, and
 * requests go through the service's Answer, whose callback reads that state and reports to the
 * single registered listener. A purchase ends either in purchaseFailed or in Deliver, which a
 * restore also uses for each of its transactions. Registration has to be answered with a scripted
 * store in place before purchases or restores can succeed.
 */
#include "platform/sdk/StoreService.h"

#include <algorithm>

#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct StoreState {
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

// The state is created on first use and lives until the program ends, so callbacks that run late
// can still reach it.
StoreState& StoreS() {
    static StoreState s;
    StaticRegistries::Enrol("store stand-in", &StoreService::Reset, [] {
        return !StoreS().answered && StoreS().registered.empty() && !StoreS().scripted && StoreS().pending.empty() &&
               StoreS().purchases == 0;
    });
    return s;
}

// The pointer leads into the scripted list, so it holds only until ScriptStore or Reset replaces
// that list. Null means no store is scripted or the id is not in it.
const StoreService::Product* Listed(const std::string& productId) {
    if (!StoreS().scripted) return nullptr;
    const auto& products = *StoreS().scripted;
    const auto it = std::find_if(products.begin(), products.end(),
                                 [&](const StoreService::Product& p) { return p.id == productId; });
    return it != products.end() ? &*it : nullptr;
}

// Gives the listener a product in every case: an id the store does not list comes back with just
// that id and marked as not purchasable.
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
    // Products and listener are stored before the answer is asked for, because the callback takes
    // both from the shared state.
    StoreS().registered = std::move(products);
    StoreS().listener = std::move(listener);
    service().Answer([] {
        StoreS().answered = true;
        const Listener& l = StoreS().listener;
        // Looked up when the answer comes, so a store scripted after Initialize but before the
        // answer still counts.
        if (!StoreS().scripted) {
            if (l.initializeFailed) l.initializeFailed(NO_STORE);
            return;
        }
        StoreS().initialized = true;
        // The store lists the registered products it knows.
        std::vector<Product> listed;
        // Registered ids that the store does not list are left out: with a, b and c registered and
        // a and c scripted, the listener gets a and c in that order.
        for (const ProductDefinition& definition : StoreS().registered) {
            if (const Product* product = Listed(definition.id)) listed.push_back(*product);
        }
        if (l.initialized) l.initialized(listed);
    });
}

bool StoreService::isAnswered() { return StoreS().answered; }
bool StoreService::isInitialized() { return StoreS().initialized; }
const std::vector<StoreService::ProductDefinition>& StoreService::registered() { return StoreS().registered; }

void StoreService::InitiatePurchase(const std::string& productId) {
    ++StoreS().purchases;
    // The outcome is settled at the request and captured: a purchase asked for before
    // initialisation fails as unavailable even if initialisation has succeeded by the time the
    // answer comes.
    const std::optional<FailureReason> failure =
        !StoreS().initialized ? std::optional(FailureReason::PurchasingUnavailable) : StoreS().failure;
    service().Answer([productId, failure] {
        if (failure) {
            if (StoreS().listener.purchaseFailed) StoreS().listener.purchaseFailed(Find(productId), *failure);
            return;
        }
        Deliver(productId);
    });
}

void StoreService::RestoreTransactions(std::function<void(bool)> done) {
    service().Answer([done = std::move(done)] {
        // Unlike a purchase, a restore checks for initialisation only when the answer comes.
        const bool ran = StoreS().initialized;
        if (ran) {
            // Loops over a copy, since the listener called by Deliver may script a new restore
            // list while the loop runs.
            for (const std::string& id : std::vector<std::string>(StoreS().restored)) Deliver(id);
        }
        if (done) done(ran);
    });
}

void StoreService::ScriptStore(std::vector<Product> products) { StoreS().scripted = std::move(products); }
void StoreService::ScriptPurchaseFailure(std::optional<FailureReason> reason) { StoreS().failure = reason; }
void StoreService::ScriptRestored(std::vector<std::string> productIds) { StoreS().restored = std::move(productIds); }

void StoreService::Deliver(const std::string& productId) {
    const Listener& l = StoreS().listener;
    // Without a processPurchase handler nobody has accepted the transaction, so it counts as
    // pending.
    const Processing processing = l.processPurchase ? l.processPurchase(Find(productId)) : Processing::Pending;
    if (processing == Processing::Pending) StoreS().pending.push_back(productId);
}

const std::vector<std::string>& StoreService::pendingTransactions() { return StoreS().pending; }
int StoreService::purchaseRequests() { return StoreS().purchases; }
void StoreService::Reset() { StoreS() = StoreState{}; }

}  // namespace platform
