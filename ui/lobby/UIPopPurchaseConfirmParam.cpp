/*
 * Fills the purchase confirmation with what is being confirmed and the amount to show. Initialize
 * sets the neutral state: a shop purchase with an empty key and a zero amount.
 */
#include "ui/lobby/UIPopPurchaseConfirmParam.h"

#include "ui/lobby/UIManager.h"

UIPopPurchaseConfirmParam* UIPopPurchaseConfirmParam::Create(PurchaseConfirmType type, const std::string& key,
                                                             const Tessary::BigNum& amount) {
    UIPopPurchaseConfirmParam* param = UIBasePopupParamT::Create();
    // The three values go in after the base's Create, since an Initialize run later would reset
    // them.
    param->type = type;
    param->typeKey = key;
    param->amount = amount;
    return param;
}

void UIPopPurchaseConfirmParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    type = PurchaseConfirmType::Shop;
    typeKey.clear();
    amount = Tessary::BigNum(0);
}

void UIPopPurchaseConfirmParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
