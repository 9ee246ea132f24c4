#pragma once

#include <functional>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/rush/UISlotManagerRushBase.h"

namespace UI {

class ActiveToggler;
class UIButtonPayment;

// A seat the player does not own: a package seat (sold with the rush-manager package) or the next seat for gems,
// bought through the purchase confirmation.
class UISlotManagerPurchaseRush : public UISlotManagerRushBase {
public:
    static constexpr const char* productKey = "Shop_Main_Package_RushManager";

    void OnEnter(int slotIndex, const std::string& manKey, std::function<void()> onRefresh) override;
    void OnExit() override;
    void Refresh() override;

    // The seat's own button: the package for a package seat, else as the price button.
    void OnBtnPakage();
    void OnBtnPurchase();
    // The confirmation's yes.
    void OnPurchase();

    platform::WeakRef<UIButtonPayment> uiButtonPayment;
    // On: the package look; off: the gem look.
    platform::WeakRef<ActiveToggler> togger;
};

}  // namespace UI
