/*
 * Lets the base handle each event, then redraws the open profile after a package purchase.
 */
#include "ui/lobby/UIPopUserInfoState.h"

#include "Tessary/Event/EventName.h"

void UIPopUserInfoState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr || msg->Msg != EventName::UI::OnPurchasePackage) return;
    if (UIPopUserInfoView* view = View()) view->OnRefresh();
}
