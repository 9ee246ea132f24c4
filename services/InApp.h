#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "services/IAPState.h"
#include "services/IIAP.h"

namespace IAP {

// The store as the game uses it: registers every in-app row, listens to the billing library and answers one
// purchase at a time. A transaction the store delivers answers the purchase in progress only when it is the
// product asked for, and only once; any other delivery grants its product through the shop's restore.
class InApp : public IIAP {
public:
    void Initialize() override;
    bool IsInitialized() const override;
    const platform::StoreService::Product* GetProduct(const std::string& id) const override;
    bool IsRestoreProduct(const std::string& productId) const override;
    void OnPurchase(const std::string& id, OnPurchaseCallback onPurchase) override;
    void OnRestore(std::function<void(const std::string& productId)> onRestore,
                   std::function<void(bool)> onRestoreComplete) override;
    std::string GetProductLocalizedPrice(const std::string& id) override;
    std::string GetProductLocalizedPrice(const std::string& id, float discountRate) override;
    bool HasAnswered() const override;

    // The billing library's listener.
    void OnInitialized(const std::vector<platform::StoreService::Product>& products);
    void OnInitializeFailed(const std::string& reason);
    platform::StoreService::Processing ProcessPurchase(const platform::StoreService::Product& product);
    void OnPurchaseFailed(const platform::StoreService::Product& product,
                          platform::StoreService::FailureReason reason);
    void OnRestoreProduct(const std::string& productID);

    IAPState state() const { return _state; }
    const std::vector<std::string>& restoreIds() const { return _restoreIds; }

    // The device the store runs on; tests pick Android or an Apple platform, until the registries reset.
    static platform::RuntimePlatform Platform();
    static void Platform(platform::RuntimePlatform value);

private:
    // The billing library's callbacks reach no listener that has gone: they hold this token weakly.
    std::shared_ptr<InApp*> alive_ = std::make_shared<InApp*>(this);
    IAPState _state = IAPState::None;
    std::vector<std::string> _restoreIds;
    OnPurchaseCallback _onPurchase;
    std::string _purchaseId;  // the product the pending purchase asked for
    std::map<std::string, std::string> _originalPrices;
    bool _answered = false;
};

}  // namespace IAP
