/*
 * Holds the tab's icon in one fixed pose and turns a permitted tap into an event.
 */
#include "ui/lobby/UIBottomTabPachinko.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"

void UIBottomTabPachinko::PlayTabIconAnimation(bool isSelect, bool isAnimation) {
    (void)isSelect;
    (void)isAnimation;
    SetPose(0.0f, 0.0f, false);
}

void UIBottomTabPachinko::OnClick(int index) {
    (void)index;
    // A refused tap keeps the mark and sends nothing.
    if (!CheckOpenable()) return;
    SetNoti(false);
    Tessary::EventStateManager::Send(EventName::Event::OnOpenPachinkoGame);
}
