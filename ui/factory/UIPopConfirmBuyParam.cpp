/*
 * Carries a purchase question and its two answers to the popup. Create fills the fields after the
 * base class has supplied the object, and OnExit drops the answers before giving it up.
 */
#include "ui/factory/UIPopConfirmBuyParam.h"

#include "ui/lobby/UIManager.h"

UIPopConfirmBuyParam* UIPopConfirmBuyParam::Create(const std::string& title, const std::string& content,
                                                   CurrencyType curType, const Tessary::BigNum& price,
                                                   std::function<bool()> onClickYes,
                                                   std::function<void()> onClickNo) {
    UIPopConfirmBuyParam* param = UIBasePopupParamT::Create();
    param->title = title;
    param->content = content;
    param->curType = curType;
    param->price = price;
    param->onClickYes = std::move(onClickYes);
    param->onClickNo = std::move(onClickNo);
    return param;
}

void UIPopConfirmBuyParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // A reused object may still hold the last question, so all six fields are reset; one created
    // without arguments then has no answer to run.
    title.clear();
    content.clear();
    curType = {};
    price = Tessary::BigNum(0);
    onClickYes = nullptr;
    onClickNo = nullptr;
}

void UIPopConfirmBuyParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // The answers hold their widget; a pooled parameter must not keep it alive.
    onClickYes = nullptr;
    onClickNo = nullptr;
    // Given up last: the fields must not be touched after this.
    Dispose(this);
}
