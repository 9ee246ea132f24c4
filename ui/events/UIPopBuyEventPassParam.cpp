/*
 * Prepares the popup's parameter with its name, path and root, and disposes of it on exit.
 */
#include "ui/events/UIPopBuyEventPassParam.h"

#include "ui/lobby/UIManager.h"

UIPopBuyEventPassParam* UIPopBuyEventPassParam::Create(WorldType wType) {
    UIPopBuyEventPassParam* param = Base::Create();
    // Written after Base::Create(), because Initialize() sets the world back to Main.
    param->worldType = wType;
    return param;
}

void UIPopBuyEventPassParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    worldType = WorldType::Main;
}

void UIPopBuyEventPassParam::OnExit() {
    Base::OnExit();
    // Comes last, as the parameter must not be used after it.
    Dispose(this);
}
