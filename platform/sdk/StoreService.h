#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the store's billing library. A desktop has no store: the registration answers failed
// ("no store on this desktop") and a purchase fails as unavailable. Tests script a store with its products,
// a purchase failure, the transactions an Apple restore finds, and deliver transactions whenever they like;
// the readiness says when the store's own answers come. Answers go to the one listener the registration gave.
class StoreService {
public:
    // A product as the game registers it: its id, its kind and its id in each store by the store's name.
    struct ProductDefinition {
        std::string id;
        std::string type;
        std::vector<std::pair<std::string, std::string>> storeIds;
    };
    // A product as the store lists it.
    struct Product {
        std::string id;
        std::string type;
        bool availableToPurchase = true;
        std::string localizedPriceString;
        double localizedPrice = 0.0;  // decimal price in the product's currency
        std::string isoCurrencyCode;
    };
    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };
    // What the listener made of a delivered transaction: done, or kept by the store to deliver again later.
    enum class Processing { Complete, Pending };
    struct Listener {
        std::function<void(const std::vector<Product>& products)> initialized;
        std::function<void(const std::string& reason)> initializeFailed;
        std::function<Processing(const Product& product)> processPurchase;
        std::function<void(const Product& product, FailureReason reason)> purchaseFailed;
    };

    static constexpr const char* NO_STORE = "no store on this desktop";

    static SdkService& service();

    static void Initialize(std::vector<ProductDefinition> products, Listener listener);
    // Whether the registration has been answered, either way; whether it succeeded.
    static bool isAnswered();
    static bool isInitialized();
    static const std::vector<ProductDefinition>& registered();

    // Starts the store's purchase dialog; the answer comes through the listener.
    static void InitiatePurchase(const std::string& productId);
    // The Apple store's restore of earlier transactions: each is delivered, then `done` gets whether it ran.
    static void RestoreTransactions(std::function<void(bool)> done);

    // Tests: a store listing these products; without it the registration fails.
    static void ScriptStore(std::vector<Product> products);
    // Tests: how the next purchases fail; none (the default once scripted) delivers the product bought.
    static void ScriptPurchaseFailure(std::optional<FailureReason> reason);
    // Tests: the transactions the Apple restore finds.
    static void ScriptRestored(std::vector<std::string> productIds);
    // Tests: the store delivers a transaction of the product now; a pending one is kept.
    static void Deliver(const std::string& productId);
    static const std::vector<std::string>& pendingTransactions();
    static int purchaseRequests();

    static void Reset();
};

}  // namespace platform
