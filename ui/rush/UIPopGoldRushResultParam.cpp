/*
 * Takes a snapshot of the battle's figures for the result popup, so a later change to the runtime
 * total alters neither what is shown nor what is paid.
 */
#include "ui/rush/UIPopGoldRushResultParam.h"

#include "flow/RuntimeDataManager.h"
#include "ui/lobby/UIManager.h"

UIPopGoldRushResultParam* UIPopGoldRushResultParam::Create(int curLv) {
    UIPopGoldRushResultParam* param = Base::Create();
    param->curLv = curLv;
    const RuntimeDataManager* runtime = RuntimeDataManager::In();
    param->goldHammer = runtime != nullptr ? runtime->goldRushHammer : 0;
    return param;
}

void UIPopGoldRushResultParam::Initialize() {
    Base::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Clears an earlier battle's figures from a reused parameter.
    curLv = 0;
    goldHammer = 0;
}

void UIPopGoldRushResultParam::OnExit() {
    Base::OnExit();
    Dispose(this);
}
