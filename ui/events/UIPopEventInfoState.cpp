/*
 * Finds or makes the info popup's parameter on entry, then passes language and event clock
 * messages on to the view.
 */
#include "ui/events/UIPopEventInfoState.h"

#include "Tessary/Event/EventName.h"

void UIPopEventInfoState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopEventInfoParam* param = UIPopEventInfoParam::FromParams(StateParams);
    // Without a fitting parameter the popup still opens, on the Reward tab for world type Main.
    if (param == nullptr) param = UIPopEventInfoParam::Create(WorldType::Main, EventInfoTabType::Reward);
    Model()->OnEnter<UIPopEventInfoState>(param);
}

void UIPopEventInfoState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopEventInfoView* view = View();
    if (msg == nullptr || view == nullptr) return;
    if (msg->Msg == EventName::UI::OnChangeLanguage) view->OnChangeLanguage();
    if (msg->Msg == EventName::Event::REFRESH_EVENT_LEFT_TIME) view->OnRefreshLeftTime();
}
