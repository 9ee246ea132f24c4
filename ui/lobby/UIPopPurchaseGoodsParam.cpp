/*
 * Carries a currency shortage to its popup, together with the action to run on a yes. Create takes
 * the caller's values, and Initialize returns each of them to a default, so a param set up again
 * keeps nothing of the last request.
 */
#include "ui/lobby/UIPopPurchaseGoodsParam.h"

#include "ui/lobby/UIManager.h"

UIPopPurchaseGoodsParam* UIPopPurchaseGoodsParam::Create(CurrencyType cType, const Tessary::BigNum& lackPrice,
                                                         std::function<void()> onClickYes, Contents contents,
                                                         EasyBuyAction buyAction, WorldType wType) {
    UIPopPurchaseGoodsParam* param = UIBasePopupParamT::Create();
    param->curType = cType;
    param->lackPrice = lackPrice;
    param->onClickYes = std::move(onClickYes);
    param->contents = contents;
    param->easyBuyAction = buyAction;
    param->worldType = wType;
    return param;
}

void UIPopPurchaseGoodsParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    curType = {};
    easyBuyAction = EasyBuyAction::ManagerLvUp;
    onClickYes = nullptr;
    contents = {};
    lackPrice = Tessary::BigNum(0);
    worldType = WorldType::Main;
}

void UIPopPurchaseGoodsParam::OnExit() {
    // Dropped first, so whatever the callback captured is not kept by a param that has closed.
    onClickYes = nullptr;
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
