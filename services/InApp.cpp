/*
 * Runs the game's purchases over the platform store. Initialize hands over the product list and
 * the listeners; the store's start-up answer then sets _state by platform. _state decides what
 * ProcessPurchase does with a delivered product: answer the waiting purchase, grant it as a
 * restore, collect its id or leave it pending. There is room for one waiting purchase, its
 * callback in _onPurchase and its id in _purchaseId. The listed products live outside the object,
 * for the whole process.
 */
#include "services/InApp.h"

#include <memory>
#include <utility>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/EnumTraits.h"
#include "rules/Logic_Shop.h"
#include "services/Extention.h"
#include "tables/InApp.h"
#include "userdata/User.h"

namespace IAP {

namespace {

using Store = platform::StoreService;

// The store's controller and platform extensions are one per process, whichever object listens: here, the products
// the store listed, present once it reported itself started.
struct Shared {
    std::optional<std::vector<Store::Product>> storeProducts;
    std::optional<platform::RuntimePlatform> platform;
};

// Declared ahead because Sh enrols it while its own body calls Sh.
void ResetShared();

Shared& Sh() {
    static Shared s;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ResetShared), true);
    (void)enrolled;
    return s;
}

void ResetShared() { Sh() = Shared{}; }

bool IsApple(platform::RuntimePlatform p) { return p == platform::RuntimePlatform::IPhonePlayer; }

}  // namespace

// A platform set by hand wins over the real one until ResetShared clears it.
platform::RuntimePlatform InApp::Platform() { return Sh().platform.value_or(platform::Application::platform()); }
void InApp::Platform(platform::RuntimePlatform value) { Sh().platform = value; }

void InApp::Initialize() {
    std::vector<Store::ProductDefinition> definitions;
    for (const Tables::InApp::StoreProduct& row : Tables::InApp::GetStoreProducts()) {
        definitions.push_back({row.key,
                               std::string(Tessary::EnumTraits<StoreProductType>::Name(row.type)),
                               {{Tables::InApp::APPLE_STORE, row.appleId}, {Tables::InApp::GOOGLE_STORE, row.googleId}}});
    }
    _originalPrices.clear();
    // The listeners hold only a weak handle, since the store may still call after this object is
    // gone. The lock then gives nothing and the call is dropped.
    const std::weak_ptr<InApp*> alive = alive_;
    Store::Listener listener;
    listener.initialized = [alive](const std::vector<Store::Product>& products) {
        if (const auto self = alive.lock()) (*self)->OnInitialized(products);
    };
    listener.initializeFailed = [alive](const std::string& reason) {
        if (const auto self = alive.lock()) (*self)->OnInitializeFailed(reason);
    };
    listener.processPurchase = [alive](const Store::Product& product) {
        const auto self = alive.lock();
        // With no object left to grant the product, the transaction stays pending rather than
        // being reported as done.
        return self ? (*self)->ProcessPurchase(product) : Store::Processing::Pending;
    };
    listener.purchaseFailed = [alive](const Store::Product& product, Store::FailureReason reason) {
        if (const auto self = alive.lock()) (*self)->OnPurchaseFailed(product, reason);
    };
    Store::Initialize(std::move(definitions), std::move(listener));
}

void InApp::OnInitialized(const std::vector<Store::Product>& products) {
    _answered = true;
    Sh().storeProducts = products;
    const platform::RuntimePlatform device = Platform();
    if (device == platform::RuntimePlatform::Android) {
        _state = IAPState::InitializeAOS;
    } else if (IsApple(device)) {
        _restoreIds.clear();
        // The state has to change before the restore starts, because products are collected only
        // in InitializeRestore. When the restore reports its end, successful or not, the state
        // goes to None, where a delivered product is left pending.
        _state = IAPState::InitializeRestore;
        Store::RestoreTransactions([alive = std::weak_ptr<InApp*>(alive_)](bool) {
            if (const auto self = alive.lock()) (*self)->_state = IAPState::None;
        });
    }
}

// A failed start counts as an answer too, but leaves the product list alone: without an earlier
// successful start, HasAnswered is true while IsInitialized is false.
void InApp::OnInitializeFailed(const std::string& reason) {
    _answered = true;
    LogEx::W(Log::SendEvent, "The store did not start: {0}. Purchases are unavailable for this run", reason);
}

bool InApp::HasAnswered() const { return _answered; }
bool InApp::IsInitialized() const { return Sh().storeProducts.has_value(); }

// The pointer reaches into the shared list, so it is good only until a new start replaces that
// list or ResetShared clears it. Don't keep it across either.
const Store::Product* InApp::GetProduct(const std::string& id) const {
    if (!IsInitialized()) return nullptr;
    for (const Store::Product& product : *Sh().storeProducts) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

bool InApp::IsRestoreProduct(const std::string&) const { return false; }

void InApp::OnPurchase(const std::string& id, OnPurchaseCallback onPurchase) {
    const Store::Product* product = GetProduct(id);
    if (product == nullptr || !product->availableToPurchase) {
        // Refused before any field is touched, so a purchase already waiting keeps its callback
        // and id.
        if (onPurchase) onPurchase(PurchaseResult::Failed, std::string());
        return;
    }
    // Callback, id and state are set before the store is called, because ProcessPurchase reads all
    // three and must find them ready however soon the answer comes.
    _onPurchase = std::move(onPurchase);
    _purchaseId = id;
    _state = IAPState::Purchase;
    Store::InitiatePurchase(id);
}

Store::Processing InApp::ProcessPurchase(const Store::Product& product) {
    switch (_state) {
        case IAPState::None:
            return Store::Processing::Pending;
        case IAPState::Purchase:
            // Only the product asked for answers the waiting callback. If "a" is waiting and "b"
            // arrives, "b" is granted as a restore and "a" goes on waiting. The state stays
            // Purchase afterwards, so later deliveries with nobody waiting are granted as restores
            // too.
            if (_onPurchase && product.id == _purchaseId) {
                // The field is emptied before the call, so a request is answered once and the
                // callback may start another purchase without losing its new entry.
                OnPurchaseCallback callback = std::exchange(_onPurchase, nullptr);
                callback(PurchaseResult::Purchase, product.id);
            } else {
                OnRestoreProduct(product.id);
            }
            return Store::Processing::Complete;
        case IAPState::InitializeRestore:
            // Only the id is noted here; it is passed on when OnRestore is called.
            _restoreIds.push_back(product.id);
            return Store::Processing::Complete;
        case IAPState::InitializeAOS:
            OnRestoreProduct(product.id);
            return Store::Processing::Complete;
    }
    return Store::Processing::Pending;
}

void InApp::OnPurchaseFailed(const Store::Product& product, Store::FailureReason reason) {
    // Taking the callback out first ends the wait, whichever answer follows. With nobody waiting,
    // the failure is dropped.
    OnPurchaseCallback callback = std::exchange(_onPurchase, nullptr);
    if (!callback) return;
    // The store holds this transaction already: the shop's restore rules decide whether it grants again.
    if (reason == Store::FailureReason::DuplicateTransaction) {
        callback(PurchaseResult::Restore, product.id);
        return;
    }
    callback(PurchaseResult::Failed, std::string());
}

// Reports the ids collected during the start-up restore, then true; with no products listed or no
// ids collected, it reports just false. The ids are not removed, so another call passes them on
// again.
void InApp::OnRestore(std::function<void(const std::string&)> onRestore, std::function<void(bool)> onRestoreComplete) {
    if (IsInitialized() && !_restoreIds.empty()) {
        for (const std::string& id : _restoreIds) {
            if (onRestore) onRestore(id);
        }
        if (onRestoreComplete) onRestoreComplete(true);
        return;
    }
    if (onRestoreComplete) onRestoreComplete(false);
}

void InApp::OnRestoreProduct(const std::string& productID) {
    Logic_Shop::OnRestoreProduct(productID);
    // The store counts the transaction done once this returns: what it granted is saved now.
    if (User::data() != nullptr) (void)User::Save();
}

std::string InApp::GetProductLocalizedPrice(const std::string& id) {
    const Store::Product* product = GetProduct(id);
    return product != nullptr ? product->localizedPriceString : std::string();
}

std::string InApp::GetProductLocalizedPrice(const std::string& id, float discountRate) {
    const Store::Product* product = GetProduct(id);
    // This test comes before the cache, so a product that is no longer listed gives an empty text
    // even if its price was worked out earlier.
    if (product == nullptr) return {};
    if (const auto cached = _originalPrices.find(id); cached != _originalPrices.end()) return cached->second;
    // The text is kept under the product id alone, so the rate of the first call holds until
    // Initialize clears the cache.
    return _originalPrices[id] = Extention::GetLocalizePriceOnDiscount(*product, discountRate);
}

}  // namespace IAP
