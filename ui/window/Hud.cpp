/*
 * Indexes the canvas's named elements on awake and switches the direct children of its panel on
 * and off. PushHide records each child's active state by name and PopHide restores the newest
 * record, so the two must pair up. HideAll pushes on its caller's behalf, while Hide and HideChild
 * record nothing.
 */
#include "ui/window/Hud.h"

#include <algorithm>

#include "Tessary/Log/LogEx.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace UI {

Hud* Hud::In() { return dynamic_cast<Hud*>(UICanvas::Get(canvasName)); }

void Hud::OnAwake() {
    UICanvas::OnAwake();
    platform::Transform* panel = transform()->Find("Panel");
    // Without a child named Panel, the canvas's own children are the ones hidden and restored.
    _panelTm = panel != nullptr ? panel : transform();
    for (HudBase* element : gameObject()->GetComponentsInChildren<HudBase>(true)) {
        const std::string& name = element->gameObject()->name();
        if (_hudElems.contains(name)) {
            LogEx::W(Log::UI, "Hud already has an element named {0}; the first is kept", name);
            continue;
        }
        element->hud(this);
        _hudElems.emplace(name, element);
        platform::Debug::Log("[HUD] Found Element - " + name);
    }
}

platform::GameObject* Hud::GetUI(std::string_view name) const {
    const auto it = _hudElems.find(name);
    // An element destroyed since awake leaves an empty weak reference and gives null, like an
    // unknown name.
    return it == _hudElems.end() || !it->second ? nullptr : it->second->gameObject();
}

void Hud::PushHide() {
    std::map<std::string, bool> snapshot;
    if (platform::Transform* panel = _panelTm.get()) {
        for (size_t i = 0; i < panel->childCount(); ++i) {
            platform::GameObject* child = panel->GetChild(i)->gameObject();
            snapshot[child->name()] = child->activeSelf();
        }
    }
    // Pushed even when the panel is gone, so the matching PopHide still has an entry to take.
    _hideStack.push_back(std::move(snapshot));
}

void Hud::PopHide() {
    if (_hideStack.empty()) return;
    const std::map<std::string, bool> snapshot = std::move(_hideStack.back());
    _hideStack.pop_back();
    platform::Transform* panel = _panelTm.get();
    if (panel == nullptr) return;
    for (size_t i = 0; i < panel->childCount(); ++i) {
        platform::GameObject* child = panel->GetChild(i)->gameObject();
        const auto it = snapshot.find(child->name());
        // A child added since the snapshot has no record and keeps its present state.
        if (it != snapshot.end()) child->SetActive(it->second);
    }
}

void Hud::Hide(std::string_view childName) {
    if (platform::Transform* panel = _panelTm.get()) {
        for (size_t i = 0; i < panel->childCount(); ++i) {
            platform::GameObject* child = panel->GetChild(i)->gameObject();
            if (child->name() == childName) {
                child->SetActive(false);
                return;
            }
        }
    }
}

void Hud::HideAll(const std::vector<std::string>& exceptNames) {
    PushHide();
    HideChild(_panelTm.get(), exceptNames);
}

void Hud::HideChild(platform::Transform* root, const std::vector<std::string>& exceptNames) {
    if (root == nullptr) return;
    for (size_t i = 0; i < root->childCount(); ++i) {
        platform::GameObject* child = root->GetChild(i)->gameObject();
        const bool keep = std::find(exceptNames.begin(), exceptNames.end(), child->name()) != exceptNames.end();
        // Works both ways: a child on the except list is switched on even if it was off before.
        child->SetActive(keep);
    }
}

// True fades out: the alpha goes to 0, and false brings it back to 1, over 0.3 seconds.
void Hud::FadeAll(bool isOn) {
    if (!canvasGroup) return;
    // Stops an earlier fade first, so two tweens do not write the same alpha.
    platform::TweenRegistry::Kill(canvasGroup.get());
    platform::WeakRef<platform::CanvasGroup> group = canvasGroup;
    platform::TweenRegistry::To<float>([group] { return group ? group->alpha() : 0.0f; },
                                       [group](float a) {
                                           if (group) group->alpha(a);
                                       },
                                       isOn ? 0.0f : 1.0f, 0.3f)
        .SetTarget(canvasGroup.get());
}

// As in FadeAll, true means hidden.
void Hud::TurnOff(bool isOn) { gameObject()->SetActive(!isOn); }

}  // namespace UI
