/*
 * Builds, resets and disposes of the param that carries one reward key and its amount into the
 * world-entry reward popup.
 */
#include "ui/progression/UIPopNewWorldRewardParam.h"

#include "ui/lobby/UIManager.h"

UIPopNewWorldRewardParam* UIPopNewWorldRewardParam::Create(const std::string& rewardKey,
                                                           const Tessary::BigNum& amount) {
    UIPopNewWorldRewardParam* param = UIBasePopupParamT::Create();
    // Key and amount are set after the base Create(), because Initialize() resets both.
    param->rewardKey = rewardKey;
    param->amount = amount;
    return param;
}

void UIPopNewWorldRewardParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Key and amount are reset together, so that a new key is never shown with an old amount.
    rewardKey.clear();
    amount = Tessary::BigNum();
}

void UIPopNewWorldRewardParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Comes last: nothing may use the param once it is disposed of.
    Dispose(this);
}
