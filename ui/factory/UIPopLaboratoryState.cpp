/*
 * Routes messages by name to the laboratory view: a full rebuild for ownership changes, a redraw
 * of the existing slots for a language change, and narrower calls for the experiment mark, the
 * manager and the alarms.
 */
#include "ui/factory/UIPopLaboratoryState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"

void UIPopLaboratoryState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopLaboratoryView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == "OnRefreshLab" || name == "OnPurchasePackage") {
        view->OnRefresh();
    } else if (name == "OnChangeLanguage") {
        view->RefreshSlots(false);
    } else if (name == "OnRefreshExperimentPoint") {
        view->RefreshExperimentNoti();
    } else if (name == "OnSetLabManager") {
        // The cast result is ignored; manKey starts empty, and an empty key makes the view show
        // 0%.
        std::string manKey;
        (void)Tessary::TryCast(msg->InParams, manKey);
        view->OnSetManager(manKey);
        view->OnChangeAlarmState();
    } else if (name == "OnStartResearch" || name == "OnCompleteResearch") {
        view->OnChangeAlarmState();
    }
}
