/*
 * Creates and resets the parameters of the factory panel and the manager select popup. Both hang
 * under the lobby's factory tab when it exists, through one shared root lookup, and both dispose
 * of themselves on exit.
 */
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "ui/factory/UIPopFactoryParam.h"
#include "ui/factory/UIPopManagerSelectParam.h"
#include "ui/lobby/UIManager.h"
#include "ui/tabs/UITabFactoryView.h"
#include "world/FactoryModel.h"

namespace {

// The lobby's factory tab view; the scene's popup root while there is none.
platform::WeakRef<platform::Transform> FactoryTabRoot() {
    // Looked up on each call, so a tab created or destroyed since the last popup is taken into
    // account.
    if (auto* tab = platform::Object::FindObjectOfType<UITabFactoryView>(true))
        return platform::WeakRef<platform::Transform>(tab->transform());
    return UIManager::PopupRootOfScene();
}

}  // namespace

UIPopFactoryParam* UIPopFactoryParam::Create(FactoryModel* facModel) {
    UIPopFactoryParam* param = UIBasePopupParamT::Create();
    param->facModel = facModel;
    // The key is copied from the model, so the two agree at creation; a null model gives an empty
    // key.
    param->facKey = facModel != nullptr ? facModel->key() : std::string();
    return param;
}

void UIPopFactoryParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = FactoryTabRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    facKey.clear();
    // The model pointer is not owned; resetting it drops the link to the earlier factory without
    // deleting anything.
    facModel = nullptr;
}

void UIPopFactoryParam::OnExit() {
    UIBasePopupParamT::OnExit();
    Dispose(this);
}

UIPopManagerSelectParam* UIPopManagerSelectParam::Create(const std::string& manKey, const std::string& facKey,
                                                         int slotIndex) {
    UIPopManagerSelectParam* param = UIBasePopupParamT::Create();
    // The values are stored as given, with no check that the manager, factory or slot exists.
    param->manKey = manKey;
    param->facKey = facKey;
    param->slotIndex = slotIndex;
    return param;
}

void UIPopManagerSelectParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = FactoryTabRoot();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    manKey.clear();
    facKey.clear();
    slotIndex = 0;
}

void UIPopManagerSelectParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Nothing may touch the parameter after this.
    Dispose(this);
}
