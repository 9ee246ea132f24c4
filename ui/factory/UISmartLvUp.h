#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
}
class Factory;

namespace UI {

class GrayToggler;
class Toggler;
class UIButtonPayment;
class UIText;

// A shortcut to the cheapest next purchase of the running world: one level of a bought floor, or a floor not yet
// bought. Clicks act on the factory its last search found.
class UISmartLvUp : public platform::Component {
public:
    UISmartLvUp() : Component(false) {}

    void OnEnter(const std::string& worldKey);
    void Toggle();
    void OnRefresh();
    void OnExit();
    Factory* GetCheapestLvUpCostFactory();
    static Tessary::BigNum GetOneLvUpCost(const Factory& factory);

    void OnBtnLvUp();
    void OnBtnBuyFactory();
    bool OnClickPurchaseFactoryYes();
    void OnClickPurchaseFactoryNo() {}

    platform::WeakRef<platform::Image> facIcon;
    platform::WeakRef<UIText> txtFacNameLv;
    platform::WeakRef<UIText> txtLvUpCost;
    platform::WeakRef<Toggler> activeToggler;
    platform::WeakRef<Toggler> buttonTypeToggler;
    platform::WeakRef<UIButtonPayment> btnLvUp;
    platform::WeakRef<UIButtonPayment> btnBuyFactory;
    platform::WeakRef<GrayToggler> grayTogglerLvUpButton;
    platform::WeakRef<GrayToggler> grayTogglerBuyFactoryButton;
    platform::WeakRef<Factory> _curCheapeastFac;
};

}  // namespace UI
