/*
 * Builds the library popup's parameter with the tab to open on, either given or the one
 * RuntimeDataManager holds.
 */
#include "ui/lobby/UIPopLibraryParam.h"

#include "flow/RuntimeDataManager.h"
#include "ui/lobby/UIManager.h"

UIPopLibraryParam* UIPopLibraryParam::Create(LibraryTabType tabType) {
    UIPopLibraryParam* param = UIBasePopupParamT::Create();
    param->tabType = tabType;
    return param;
}

UIPopLibraryParam* UIPopLibraryParam::CreateLastShown() {
    // HasInstance is asked first, so In() is called only when there is an instance; otherwise the
    // tab is Product, the same default as in Initialize.
    return Create(RuntimeDataManager::HasInstance() ? RuntimeDataManager::In()->libraryTabType()
                                                    : LibraryTabType::Product);
}

void UIPopLibraryParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    tabType = LibraryTabType::Product;
}

void UIPopLibraryParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}
