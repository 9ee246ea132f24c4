#include "services/InAppManager.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/TitleNeighbours.h"
#include "platform/sdk/StoreService.h"

namespace {

struct State {
    bool answered = false;
};

State& S() {
    static State s;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&InAppManager::Reset), true);
    (void)enrolled;
    return s;
}

}  // namespace

void InAppManager::Initialize() {
    (void)S();
    platform::StoreService::Initialize(TitleNeighbours::InAppProductIds(),
                                       [](const std::vector<std::string>&) { S().answered = true; });
}

void InAppManager::OnPurchase(const std::string& id,
                              std::function<void(IAP::PurchaseResult, const std::string& product)> onPurchase) {
    using Answer = platform::StoreService::PurchaseAnswer;
    platform::StoreService::Purchase(
        id, [onPurchase = std::move(onPurchase)](Answer answer, const std::string& product, const std::string& reason) {
            IAP::PurchaseResult result = IAP::PurchaseResult::Failed;
            if (answer == Answer::Purchase) result = IAP::PurchaseResult::Purchase;
            if (answer == Answer::Restore) result = IAP::PurchaseResult::Restore;
            if (result == IAP::PurchaseResult::Failed) {
                LogEx::W(Log::SendEvent, "the purchase of " + product + " failed: " + reason);
            }
            if (onPurchase) onPurchase(result, product);
        });
}

bool InAppManager::IsInitialized() { return S().answered; }
void InAppManager::Reset() { S() = State{}; }
