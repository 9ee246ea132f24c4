/*
 * Connects the starter popup to the event stream. Entry makes sure that the model gets a param,
 * and each OnNextStartCounting message becomes one step of the view's countdown.
 */
#include "ui/lobby/UIPopMiniGameStarterState.h"

#include "Tessary/Event/EventName.h"

void UIPopMiniGameStarterState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopMiniGameStarterParam* param = UIPopMiniGameStarterParam::FromParams(StateParams);
    Model()->OnEnter<UIPopMiniGameStarterState>(param != nullptr ? param : UIPopMiniGameStarterParam::Create());
}

void UIPopMiniGameStarterState::OnEvent(Tessary::EventMessage* msg) {
    UIPopupState::OnEvent(msg);
    if (msg == nullptr || msg->Msg != EventName::MiniGame::OnNextStartCounting) return;
    // Without a view the step is dropped, not kept for later.
    if (UIPopMiniGameStarterView* view = View()) view->OnNextCount();
}
