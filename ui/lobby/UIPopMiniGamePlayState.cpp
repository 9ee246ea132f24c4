/*
 * Turns events into steps of the run: arrived nuts go to the model's count and then to the view
 * that reads it, and reaching the maximum stops the timer.
 */
#include "ui/lobby/UIPopMiniGamePlayState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"

void UIPopMiniGamePlayState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopMiniGamePlayParam* param = UIPopMiniGamePlayParam::FromParams(StateParams);
    // The nut count lives in the parameter, so an empty one is made when none was passed.
    Model()->OnEnter<UIPopMiniGamePlayState>(param != nullptr ? param : UIPopMiniGamePlayParam::Create());
}

void UIPopMiniGamePlayState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr) return;
    UIPopMiniGamePlayView* view = View();
    if (msg->Msg == EventName::World::OnArrivedSeqObject) {
        int n = 0;
        // A payload that does not cast to int adds nothing.
        if (Tessary::TryCast(msg->InParams, n)) {
            if (UIPopMiniGamePlayModel* model = Model()) model->OnAddGoldNut(n);
            if (view != nullptr) view->RefreshNutCount();
        }
    } else if (msg->Msg == EventName::MiniGame::OnGetMaxCount) {
        if (view != nullptr) view->StopTimeCount();
    }
}
