/*
 * Takes the tutorial's modules off the screen, skipping those not set.
 */
#include "rules/UITutorialView.h"

void UITutorialView::OnExit() {
    for (const auto& module : {focus, finger, dialog, reward}) {
        if (module) module->OnExit();
    }
}
