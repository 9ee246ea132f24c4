/*
 * Shows and hides the tip object; without isPressingOnly the end of a hover leaves it as it is.
 */
#include "ui/button/UITooltip.h"

namespace UI {

void UITooltip::StartHover(platform::Vector2 position) {
    (void)position;
    platform::GameObject* tip = tips.get();
    if (tip == nullptr) return;
    tip->SetActive(isPressingOnly ? true : !tip->activeSelf());
}

void UITooltip::StopHover() {
    if (isPressingOnly && tips) tips->SetActive(false);
}

}  // namespace UI
