/*
 * Keeps one pair of plain function pointers and calls through them. Each is checked by itself, so
 * a lookup may supply just one of the two.
 */
#include "flow/SceneUI.h"

#include "platform/engine/Transform.h"

namespace {

SceneUI::Lookup& Installed() {
    static SceneUI::Lookup lookup;
    return lookup;
}

}  // namespace

void SceneUI::install(Lookup lookup) { Installed() = lookup; }

UILoading* SceneUI::Loading() { return Installed().loading != nullptr ? Installed().loading() : nullptr; }

platform::WeakRef<platform::Transform> SceneUI::PopupRoot() {
    return Installed().popupRoot != nullptr ? Installed().popupRoot() : platform::WeakRef<platform::Transform>();
}
