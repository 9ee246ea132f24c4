/*
 * Starts a scale tween from curScale to one on each enabling and kills it on disabling, so that it
 * does not run on while the panel is hidden.
 */
#include "ui/button/UIPopUpActivteAction.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"

namespace UI {

void UIPopUpActivteAction::OnEnable() {
    transform()->localScale(platform::Vector3(curScale, curScale, curScale));
    platform::TweenShortcuts::Scale(transform(), platform::Vector3::one(), speed).SetEase(actionType);
}

void UIPopUpActivteAction::OnDisable() { platform::TweenRegistry::Kill(transform(), false); }

}  // namespace UI
