/*
 * Opens the profile on a press and lifts the top bar to a raised sorting layer while at least one
 * caller wants it highlighted.
 */
#include "ui/lobby/UITopBar.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

void UITopBar::OnBtnClick() { Tessary::UIStateManager::Send("OpenUIPopUserInfo"); }

// Raises are counted: after two raises and one lowering the count is 1 and the bar stays up. The
// count never drops below zero, so a surplus lowering can't cancel a later raise.
void UITopBar::ToggleHighLight(bool isOn) {
    if (isOn) {
        ++highLightRefCount;
    } else if (highLightRefCount > 0) {
        --highLightRefCount;
    } else {
        LogEx::W(Log::UI, "Top bar " + gameObject()->name() + " lowered without a raise; it stays lowered");
    }
    if (platform::Canvas* canvas = canvasSorter.get()) {
        canvas->overrideSorting(true);
        canvas->sortingLayerName(highLightRefCount >= 1 ? LAYER_RAISED : LAYER_LOWERED);
    }
}
