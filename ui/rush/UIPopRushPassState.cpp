/*
 * Redraws the pass view after a received reward; other events go no further than the base class.
 */
#include "ui/rush/UIPopRushPassState.h"

#include "Tessary/Event/EventName.h"

void UIPopRushPassState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr) return;
    if (msg->Msg == EventName::UI::ReceivePassReward)
        if (UIPopRushPassView* view = View()) view->OnRefresh();
}
