#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "kinds/WorldType.h"

namespace UI {

class GrayToggler;
class UIButtonPayment;

// Buys the next factory floor of a world: shows the price, asks for confirmation and, in the main world, lets the
// quick-buy popup cover a shortfall. In an event world it greys itself while the wallet cannot pay.
class UIBuyFactoryButton : public platform::Component {
public:
    UIBuyFactoryButton() : Component(false) {}

    void OnEnter(const std::string& facKey);
    void OnRefresh(const std::string& facKey);
    void OnExit();

    bool IsBuyable() const { return HasEnoughMoney(); }
    bool HasEnoughMoney() const;
    Tessary::BigNum GetExtendFactoryCost() const;
    bool IsMainWorld() const { return wType == WorldType::Main; }

    void OnBtnBuyFactory();
    bool OnClickYes();
    // The purchase itself; the wallet is asked again, since the quick-buy answer may come after it changed.
    void OnPurchaseFactory();
    void OnClickNo() {}

    platform::WeakRef<UIButtonPayment> paymentBuyFactory;
    platform::WeakRef<GrayToggler> grayToggler;
    std::string _facKey;
    WorldType wType = WorldType::Main;
};

}  // namespace UI
