/*
 * Keeps the parameters it is given and, when the scene-loaded message arrives, passes them to the
 * run state it switches to.
 */
#include "ui/lobby/UIMiniGameReadyState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "ui/lobby/UIMiniGameRunState.h"

void UIMiniGameReadyState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseUIState::SetParams(stateParams);
    _stateParams = StateParams;
}

void UIMiniGameReadyState::OnEvent(Tessary::EventMessage* msg) {
    // The base sees the message first, because the call below replaces this state.
    BaseUIState::OnEvent(msg);
    if (msg != nullptr && msg->Msg == EventName::UI::OnSceneLoadComplete) OnCompletedLoading();
}

void UIMiniGameReadyState::OnCompletedLoading() {
    (void)Owner->SetNextStateImmediately<UIMiniGameRunState>(_stateParams);
}
