#include "ui/lobby/UIEventRunState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "ui/events/UIPopPachinkoState.h"
#include "rules/UITutorialState.h"
#include "ui/UIToastState.h"

void UIEventRunState::OnEnter() {
    BaseUIState::OnEnter();
    if (Owner) (void)Owner->AddSubStateImmediately<UIToastState>();
    if (Owner) (void)Owner->AddSubStateImmediately<UITutorialState>();
}

void UIEventRunState::OnExit() {
    if (Owner) Owner->RemoveSubStateImmediately<UIToastState>();
    if (Owner) Owner->RemoveSubStateImmediately<UITutorialState>();
    BaseUIState::OnExit();
}

void UIEventRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg != nullptr && msg->Msg == EventName::Event::OpenUIPopPachinko) {
        (void)AddPopup(Tessary::StateClass::Of<UIPopPachinkoState>(), msg->InParams);
    }
}
