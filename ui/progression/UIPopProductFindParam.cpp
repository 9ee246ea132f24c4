/*
 * Builds the discovery popup's param, fixes its root, name and path, and reads the grade from the
 * product table on demand. Initialize empties the key, so Create assigns it last.
 */
#include "ui/progression/UIPopProductFindParam.h"

#include "tables/Product.h"
#include "tables/TableProductData.h"
#include "ui/lobby/UIManager.h"

UIPopProductFindParam* UIPopProductFindParam::Create(const std::string& newProductKey) {
    UIPopProductFindParam* param = UIBasePopupParamT::Create();
    param->newProductKey = newProductKey;
    return param;
}

void UIPopProductFindParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    newProductKey.clear();
}

void UIPopProductFindParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Stays the last step: the object hands itself over here and touches no member afterwards.
    Dispose(this);
}

int UIPopProductFindParam::grade() const {
    const auto* row = Tables::Product::Get(newProductKey);
    return row != nullptr ? row->grade() : 0;
}
