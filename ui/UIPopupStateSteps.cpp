/*
 * Builds a popup's view from a prefab, seats it under a root, reports a failed load and decides
 * whether a back-key message is meant for a given popup. The steps don't call one another and
 * touch no members, so their order is up to the caller.
 */
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Util/TransformExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "ui/UIPopupState.h"

namespace UI {

platform::GameObject* UIPopupStateSteps::Instantiate(const std::string& path, const std::string& name) {
    if (name.empty()) return nullptr;
    // Path and name are joined as they stand, so the path must bring its own trailing slash:
    // "Prefabs/" and "A" load "Prefabs/A".
    const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(path + name);
    return prefab != nullptr ? platform::Object::Instantiate(*prefab) : nullptr;
}

void UIPopupStateSteps::Place(platform::GameObject& view, platform::Transform* root) {
    Tessary::TransformExtensions::IdentityLocal(view.transform(), root);
}

void UIPopupStateSteps::LogMissing(const char* what, const std::string& path, const std::string& name) {
    platform::Debug::LogError(std::string(what) + " Is Null // Name " + path + name);
}

bool UIPopupStateSteps::IsBackKeyFor(const Tessary::EventMessage* msg, const Tessary::BaseUISubState* popup) {
    if (msg == nullptr || msg->Msg != EventName::OnCloseBackKey) return false;
    Tessary::BaseUISubState* named = nullptr;
    // The very same object must be named; another popup of the same class does not match.
    return Tessary::TryCast(msg->InParams, named) && named == popup;
}

}  // namespace UI
