/*
 * Redraws the level pass when a pass reward is received, after the base state has seen the
 * message.
 */
#include "ui/lobby/UIPopLvPassState.h"

#include "Tessary/Event/EventName.h"

void UIPopLvPassState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr) return;
    if (msg->Msg == EventName::UI::ReceivePassReward)
        if (UIPopLvPassView* view = View()) view->OnRefresh();
}
