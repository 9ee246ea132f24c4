#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Popup/UIBasePopupParamT.h"
#include "ui/lobby/PurchaseConfirmType.h"

// What the purchase confirmation ("OpenUIPopPurchaseConfirm") is given: what it confirms, the shop product key
// (empty for a manager seat) and the amount shown; its confirm callback runs the purchase.
class UIPopPurchaseConfirmParam : public Tessary::UI::UIBasePopupParamT<UIPopPurchaseConfirmParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopPurchaseConfirm";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopPurchaseConfirmParam* Create(PurchaseConfirmType type, const std::string& key,
                                             const Tessary::BigNum& amount);

    PurchaseConfirmType type = PurchaseConfirmType::Shop;
    std::string typeKey;
    Tessary::BigNum amount;

    void Initialize() override;
    void OnExit() override;
};
