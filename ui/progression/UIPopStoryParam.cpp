/*
 * Sets up the story popup's parameter, with its prefab name, path and root, and gives it up again
 * on exit.
 */
#include "ui/progression/UIPopStoryParam.h"

#include <utility>

#include "ui/lobby/UIManager.h"

UIPopStoryParam* UIPopStoryParam::Create(const std::string& groupKey,
                                         Tessary::UI::PopupCallback::Handler onCompleteWithoutClose) {
    // Both fields are filled after the base's Create, since Initialize clears them.
    UIPopStoryParam* param = UIBasePopupParamT::Create();
    param->groupKey = groupKey;
    param->onCompleteWithoutClose = std::move(onCompleteWithoutClose);
    return param;
}

void UIPopStoryParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopoverRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    groupKey.clear();
    onCompleteWithoutClose = nullptr;
}

void UIPopStoryParam::OnExit() {
    onCompleteWithoutClose = nullptr;
    UIBasePopupParamT::OnExit();
    // Last, because the base's exit still works on this object.
    Dispose(this);
}
