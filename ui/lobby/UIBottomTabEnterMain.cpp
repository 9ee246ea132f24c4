/*
 * Keeps the label at scale 0 without a tween, and answers a tap by asking for the go-main popup,
 * with neither the base class's lock check nor its tab index.
 */
#include "ui/lobby/UIBottomTabEnterMain.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"

void UIBottomTabEnterMain::PlayTabIconAnimation(bool isSelect, bool isAnimation) {
    (void)isAnimation;
    SetPose(isSelect ? ICON_Y_SELECTED : ICON_Y_UNSELECTED, 0.0f, false);
}

void UIBottomTabEnterMain::OnClick(int index) {
    (void)index;
    SetNoti(false);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopGoMain);
}
