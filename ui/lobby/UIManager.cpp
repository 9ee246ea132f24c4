#include "ui/lobby/UIManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "ui/lobby/UIRootBase.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/lobby/UIRootMiniGame.h"

namespace {

platform::Transform* Parent(const UIRootBase* root, platform::WeakRef<platform::Transform> UIRootBase::*field) {
    return root != nullptr ? (root->*field).get() : nullptr;
}

}  // namespace

platform::Transform* UIManager::UICanvasRoot() const { return Parent(_root.get(), &UIRootBase::UICanvasRoot); }
platform::Transform* UIManager::UIToastRoot() const { return Parent(_root.get(), &UIRootBase::UIToastRoot); }
platform::Transform* UIManager::UIPopupRoot() const { return Parent(_root.get(), &UIRootBase::UIPopupRoot); }
platform::Transform* UIManager::UIPopoverRoot() const { return Parent(_root.get(), &UIRootBase::UIPopoverRoot); }

platform::WeakRef<platform::Transform> UIManager::PopupRootOfScene() {
    const UIManager* ui = Instance();
    return platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopupRoot() : nullptr);
}

platform::WeakRef<platform::Transform> UIManager::PopoverRootOfScene() {
    const UIManager* ui = Instance();
    return platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopoverRoot() : nullptr);
}

UIRootLobby* UIManager::GetRootLobby() const { return dynamic_cast<UIRootLobby*>(_root.get()); }

platform::Transform* UIManager::hudHolder() const {
    const UIRootLobby* lobby = GetRootLobby();
    return lobby != nullptr ? lobby->hudHolder.get() : nullptr;
}

bool UIManager::IsEmptyPopUp() const {
    // Asking must not make a UI machine where there is none.
    if (!Tessary::UIStateManager::IsValid()) return true;
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    return screen == nullptr || screen->IsEmptyPopup();
}

void UIManager::ToggleScrenLock(bool isLock) {
    if (platform::GameObject* lock = ScreenLock.get()) lock->SetActive(isLock);
}

bool UIManager::IsScreenLock() const {
    const platform::GameObject* lock = ScreenLock.get();
    return lock != nullptr && lock->activeSelf();
}

void UIManager::OnChangeScene(SceneType sceneType) {
    switch (sceneType) {
        case SceneType::Title:
            _root = platform::WeakRef<UIRootBase>(platform::Object::FindObjectOfType<UIRootBase>());
            return;
        case SceneType::Lobby:
        case SceneType::Event:
            _root = platform::WeakRef<UIRootBase>(platform::Object::FindObjectOfType<UIRootLobby>());
            return;
        case SceneType::MiniGame:
            _root = platform::WeakRef<UIRootBase>(platform::Object::FindObjectOfType<UIRootMiniGame>());
            return;
        case SceneType::None:
        case SceneType::Intro:
        case SceneType::Config:
        case SceneType::Game:
            return;
    }
    throw std::out_of_range(fmt::format("sceneType: {} is not a scene type", static_cast<int>(sceneType)));
}
