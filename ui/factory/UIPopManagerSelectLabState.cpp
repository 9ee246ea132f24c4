/*
 * Turns messages into calls on the laboratory popup's view: three names redraw it, and one hands
 * it a picked manager.
 */
#include "ui/factory/UIPopManagerSelectLabState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"

void UIPopManagerSelectLabState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopManagerSelectLabView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == "OnRefreshManagerSelectLab" || name == "ManagerLvUp" || name == EventName::UI::OnChangeLanguage) {
        view->OnRefresh();
    } else if (name == "OnSelectManagerLab") {
        std::string manKey;
        // A payload that does not convert to a string is dropped, and nothing is placed.
        if (Tessary::TryCast(msg->InParams, manKey)) view->OnSelectManagerLab(manKey);
    }
}
