/*
 * Holds the UI until the title scene reports that it is loaded, then moves on to UITitleRunState,
 * whose entry looks for the title view in that scene.
 */
#include "ui/lobby/UITitleReadyState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "ui/lobby/UITitleRunState.h"

void UITitleReadyState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg != nullptr && msg->Msg == EventName::UI::OnSceneLoadComplete) OnCompletedLoading();
}

void UITitleReadyState::OnCompletedLoading() { (void)Owner->SetNextStateImmediately<UITitleRunState>(); }
