#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/factory/UILaboratoryState.h"

namespace UI {
class Toggler;
class UIText;
}  // namespace UI

// A laboratory not yet owned: its name, unlock level and gem price, or for the package laboratory only its name
// and the way to the package offer.
class UILaboratoryEmpty : public UILaboratoryState {
public:
    static constexpr const char* PACKAGE_PRODUCT = "Shop_Main_Package_Lab";

    platform::WeakRef<UI::Toggler> btnToggler;      // shown while still locked
    platform::WeakRef<UI::Toggler> grayToggler;     // on: enough gems, the buy button works
    platform::WeakRef<UI::Toggler> outWorldToggler; // shown when the unlock does not wait for a world
    platform::WeakRef<UI::Toggler> packageToggler;  // shown for the laboratories sold for gems
    platform::WeakRef<UI::UIText> txtLabName;
    platform::WeakRef<UI::UIText> txtUnlockLv;
    platform::WeakRef<UI::UIText> txtCost;
    platform::WeakRef<UI::UIText> txtLabelLv;

    void OnRefresh() override;
    void OnBtnClickPurchase();
    // After the confirmation: the wallet and the unlock may have changed while it stood, so both are asked again.
    void OnPurchase();

    bool IsPackage() const;
};
