/*
 * Redraws the open settings after a language click or a notification-permission update; other
 * messages end at the base handler.
 */
#include "ui/lobby/UIPopSettingState.h"

#include "Tessary/Event/EventName.h"

void UIPopSettingState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr) return;
    if (msg->Msg != EventName::UI::OnClickChangeLanguage && msg->Msg != EventName::UI::OnUpdateLocalPushPermissionState)
        return;
    if (UIPopSettingView* view = View()) view->OnRefresh();
}
