/*
 * Sets up and releases the parameter of the drone advert popup, which carries the advert key and a
 * weak reference to the drone.
 */
#include "ui/lobby/UIPopADDroneParam.h"

#include <utility>

#include "ui/lobby/UIADDrone.h"
#include "ui/lobby/UIManager.h"

UIPopADDroneParam* UIPopADDroneParam::Create(const std::string& adKey, platform::WeakRef<UIADDrone> drone) {
    UIPopADDroneParam* param = UIBasePopupParamT::Create();
    param->adKey = adKey;
    param->drone = std::move(drone);
    return param;
}

void UIPopADDroneParam::Initialize() {
    UIBasePopupParamT::Initialize();
    // Looked up on each initialisation, since the root belongs to the scene of that moment.
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    adKey.clear();
    drone = nullptr;
}

void UIPopADDroneParam::OnExit() {
    UIBasePopupParamT::OnExit();
    drone = nullptr;
    // Comes last, because the object must not be used after it is disposed of.
    Dispose(this);
}
