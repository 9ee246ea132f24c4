/*
 * Holds the part of the popup views that needs no template: camera block, sounds, tween completion
 * and the order of closing and calling back. The camera and sound managers are looked up on each
 * call and skipped when absent, so a view can open and close without them.
 */
#include "Tessary/Popup/UIBasePopupParam.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "rules/PlayNeighbours.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPopupViewT.h"
#include "rules/ICameraManager.h"

namespace UI {

void UIPopupViewSteps::BlockCameraDrag(bool block) {
    if (ICameraManager* camera = PlayNeighbours::cameraManager()) camera->BlockDrag(block);
}

void UIPopupViewSteps::PlaySound(const std::string& key) {
    if (key.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(key);
}

void UIPopupViewSteps::CompleteTweens(const platform::RectTransform* rt) {
    if (rt != nullptr) platform::TweenRegistry::Kill(rt, true);
}

void UIPopupViewSteps::CloseThenRun(Tessary::UI::UIBasePopupParam* param,
                                    Tessary::UI::PopupCallback Tessary::UI::UIBasePopupParam::*which) {
    // Taken before the close: the parameter is back in its pool, and may be reused, once the popup has gone.
    Tessary::UI::PopupCallback callback;
    if (param != nullptr) {
        // Copy first, then clear: whatever runs during the close below finds this callback already
        // gone from the parameter.
        callback = param->*which;
        (param->*which).Clear();
    }
    Tessary::UIStateManager::Send(EventName::ClosePopup);
    // With a null parameter this is still reached, with a default-made callback.
    callback.Invoke();
}

platform::RectTransform* RectOf(platform::Component& component) {
    platform::GameObject* owner = component.gameObject();
    // The cast answers null for an object whose transform is not a rectangle, so rt may stay null.
    return owner != nullptr ? dynamic_cast<platform::RectTransform*>(owner->transform()) : nullptr;
}

}  // namespace UI
