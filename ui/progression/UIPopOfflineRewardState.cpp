/*
 * Passes each event to the base state first, then redraws the offline reward view for the few that
 * change what it shows.
 */
#include "ui/progression/UIPopOfflineRewardState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "core/time/TimeMan.h"

void UIPopOfflineRewardState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopOfflineRewardView* view = View();
    if (msg == nullptr || view == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == EventName::UI::OnPurchasePackage || name == EventName::Event::PURCHASE_EVENT_PASS) {
        view->OnRefresh();
    } else if (name == EventName::Offline::UpdateActivateTime) {
        // Moved before the redraw, because the view measures the absence up to openTs. A later
        // payment reads the same field, so it covers the time just shown.
        if (UIPopOfflineRewardParam* param = Model() != nullptr ? Model()->Param() : nullptr) param->openTs = TimeMan::NowJs();
        view->OnRefresh();
    }
}
