/*
 * Turns events into calls on the view: four of them redraw it, and a placement event hands it a
 * manager key. Without a view, only the base class handles an event.
 */
#include "ui/rush/UIPopGoldRushManagerSelectState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"

void UIPopGoldRushManagerSelectState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopGoldRushManagerSelectView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == "ManagerLvUp" || name == EventName::Rush::OnRefreshRushManagerSlot ||
        name == EventName::Rush::RemoveRushManager || name == EventName::UI::OnChangeLanguage) {
        view->OnRefresh();
    } else if (name == EventName::Rush::PlacementRushManager) {
        std::string manKey;
        // A payload that is not a string is ignored.
        if (Tessary::TryCast(msg->InParams, manKey)) view->PlacementManager(manKey);
    }
}
