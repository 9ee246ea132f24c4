/*
 * Switches a screen through its canvas group's alpha and input flags, leaving the object itself
 * active.
 */
#include "ui/widget/FadedScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace UI {

void FadedScreen::Show(platform::CanvasGroup& group, bool isOn) {
    group.alpha(isOn ? 1.0f : 0.0f);
    group.interactable(isOn);
    group.blocksRaycasts(isOn);
}

void FadedScreen::Show(platform::GameObject& object, bool isOn) {
    auto* group = object.GetComponent<platform::CanvasGroup>();
    // The group is added even when showing, so later calls find it.
    if (group == nullptr) group = object.AddComponent<platform::CanvasGroup>();
    Show(*group, isOn);
}

}  // namespace UI
