/*
 * Answers the product discovery's questions and carries out its requests by forwarding each one to
 * a scene-wide manager. The managers are looked up afresh on every call and no pointer is kept. A
 * query whose manager is absent gives false or 0, and a lock or camera command without its manager
 * does nothing. OpenNewProduct differs: it sends its message on the UI bus with no check here.
 */
#include "ui/lobby/LobbyProductFindHost.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/TutorialManager.h"
#include "ui/lobby/UIManager.h"
#include "ui/progression/UIPopProductFindParam.h"
#include "world/CameraManager.h"

bool LobbyProductFindHost::IsTutorialPlaying() const {
    return TutorialManager::HasInstance() && TutorialManager::In()->isPlaying;
}

bool LobbyProductFindHost::IsPopupOpen() const {
    Tessary::UIStateManager* ui = Tessary::UIStateManager::Instance();
    const Tessary::BaseUIState* screen = ui != nullptr ? ui->GetCurState() : nullptr;
    return screen != nullptr && screen->CurPopup != nullptr;
}

// Without a UI manager this gives 0, the shop's index, so the caller sees a tab other than the
// factory (2).
int LobbyProductFindHost::GetCurBottomTab() const {
    return UIManager::IsValid() ? UIManager::Instance()->GetCurrentTabIndex() : 0;
}

void LobbyProductFindHost::LockScreen(bool isLock) {
    if (UIManager::IsValid()) UIManager::Instance()->ToggleScrenLock(isLock);
}

void LobbyProductFindHost::ToggleProductFollowCam(bool isOn, platform::Transform* target) {
    if (CameraManager* cameras = CameraManager::In()) cameras->ToggleProductFollowCam(isOn, target);
}

void LobbyProductFindHost::FocusProductFollowCam(float value) {
    if (CameraManager* cameras = CameraManager::In()) cameras->FocusProductFollowCam(value);
}

void LobbyProductFindHost::MoveCamera(const platform::Vector3& position) {
    if (CameraManager* cameras = CameraManager::In()) cameras->MoveToTarget(position);
}

void LobbyProductFindHost::OpenNewProduct(const std::string& productKey) {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopNewProduct, UIPopProductFindParam::Create(productKey));
}
