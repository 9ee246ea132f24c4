/*
 * Settles the entrance popup's parameter and world type as the state is entered, then passes
 * language and event clock messages on to the view.
 */
#include "ui/events/UIPopEventEntranceState.h"

#include "Tessary/Event/EventName.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

void UIPopEventEntranceState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopEventEntranceParam* param = UIPopEventEntranceParam::FromParams(StateParams);
    if (param == nullptr) param = UIPopEventEntranceParam::Create();
    UIPopEventEntranceModel* model = Model();
    const UserData::UserDataCore* core = User::data();
    // Without user data or a current event the type falls back to Main. It is stored before the
    // model's OnEnter, so that it is in place for whatever that call sets off.
    model->curEventType = core != nullptr ? core->world()->GetCurEventWorldType().value_or(WorldType::Main)
                                          : WorldType::Main;
    model->OnEnter<UIPopEventEntranceState>(param);
}

void UIPopEventEntranceState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    UIPopEventEntranceView* view = View();
    // The base state has had the message by now; only the redraws below need a view.
    if (msg == nullptr || view == nullptr) return;
    if (msg->Msg == EventName::UI::OnChangeLanguage) view->OnChangeLanguage();
    if (msg->Msg == EventName::Event::REFRESH_EVENT_LEFT_TIME) {
        view->OnRefreshLeftTime();
        view->OnRefreshEnterButton();
    }
}
