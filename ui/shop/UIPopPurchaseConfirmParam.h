#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Popup/UIBasePopupParamT.h"
#include "ui/shop/PurchaseConfirmType.h"

// What the purchase confirmation ("OpenUIPopPurchaseConfirm") is given: what it asks about, the product key (empty
// for a manager seat) and the amount it shows. The action to run on confirming is the confirm callback.
class UIPopPurchaseConfirmParam : public Tessary::UI::UIBasePopupParamT<UIPopPurchaseConfirmParam> {
public:
    using Base = Tessary::UI::UIBasePopupParamT<UIPopPurchaseConfirmParam>;
    static constexpr const char* POPUP_NAME = "UIPopPurchaseConfirm";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopPurchaseConfirmParam* Create(PurchaseConfirmType type, const std::string& key,
                                             const Tessary::BigNum& amount);
    using Base::Create;

    void Initialize() override;
    void OnExit() override;

    PurchaseConfirmType type = PurchaseConfirmType::Shop;
    std::string typeKey;
    Tessary::BigNum amount;
};
