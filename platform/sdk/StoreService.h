#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SdkService.h"

namespace platform {

// The stand-in of the store's billing service. A desktop has no store: it answers the registration with no
// products available, and every purchase fails ("store not available here"). Tests script the purchase answer;
// the readiness says when (or whether) it comes.
class StoreService {
public:
    enum class PurchaseAnswer { Purchase, Restore, Failed };
    using PurchaseDone = std::function<void(PurchaseAnswer, const std::string& productId, const std::string& reason)>;

    static constexpr const char* NOT_AVAILABLE = "store not available here";

    static SdkService& service();

    // Registers the store ids; `answered` gets the ids the store offers (none here).
    static void Initialize(const std::vector<std::string>& productIds,
                           std::function<void(const std::vector<std::string>& available)> answered);
    static bool isAnswered();
    static const std::vector<std::string>& registeredIds();

    // Buys the product; `done` gets the store's answer with the product id.
    static void Purchase(const std::string& productId, PurchaseDone done);
    // Tests: what the next purchases answer, until Reset.
    static void ScriptPurchaseAnswer(PurchaseAnswer answer);

    static void Reset();
};

}  // namespace platform
