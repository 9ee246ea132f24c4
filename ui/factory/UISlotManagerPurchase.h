#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/factory/UISlotManagerFactoryBase.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {

class UIText;
class UIButtonPayment;

// The next slot for sale: its price; buying goes through the purchase confirmation.
class UISlotManagerPurchase : public UISlotManagerFactoryBase {
public:
    void OnEnter(int slotIndex, const std::string& facKey, std::function<void()> onRefresh) override;
    void OnExit() override;
    void Refresh() override;
    void OnBtnPurchase();
    // The confirmation's yes: false (with the not-enough toast) when the wallet is short.
    bool OnBuyYes();
    void OnBuyCancel() {}

    platform::WeakRef<platform::Image> iconType;
    platform::WeakRef<UIButtonPayment> uiButtonPayment;
};

}  // namespace UI
