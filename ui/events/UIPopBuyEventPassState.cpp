/*
 * Passes events to the base popup, then redraws the view after a pass purchase.
 */
#include "ui/events/UIPopBuyEventPassState.h"

#include "Tessary/Event/EventName.h"

void UIPopBuyEventPassState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr || msg->Msg != EventName::Event::PURCHASE_EVENT_PASS) return;
    if (UIPopBuyEventPassView* view = View()) view->OnRefresh();
}
