/*
 * Carries what the purchase confirmation asks about. Create fills in the question, Initialize sets
 * where the popup lives and resets the question to an empty shop one, and OnExit gives the param
 * up.
 */
#include "ui/shop/UIPopPurchaseConfirmParam.h"

#include "ui/lobby/UIManager.h"

UIPopPurchaseConfirmParam* UIPopPurchaseConfirmParam::Create(PurchaseConfirmType type, const std::string& key,
                                                             const Tessary::BigNum& amount) {
    UIPopPurchaseConfirmParam* param = Base::Create();
    param->type = type;
    param->typeKey = key;
    param->amount = amount;
    return param;
}

void UIPopPurchaseConfirmParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    type = PurchaseConfirmType::Shop;
    typeKey.clear();
    amount = Tessary::BigNum(0);
}

void UIPopPurchaseConfirmParam::OnExit() {
    Base::OnExit();
    // Comes last: nothing may use the param once it is disposed.
    Dispose(this);
}
