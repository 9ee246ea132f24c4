/*
 * Lets the base state see each message first, then replaces this state through its Owner once the
 * scene has loaded.
 */
#include "ui/lobby/UIEventReadyState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "ui/lobby/UIEventRunState.h"

void UIEventReadyState::OnEvent(Tessary::EventMessage* msg) {
    BaseUIState::OnEvent(msg);
    if (msg != nullptr && msg->Msg == EventName::UI::OnSceneLoadComplete) OnCompletedLoading();
}

void UIEventReadyState::OnCompletedLoading() { (void)Owner->SetNextStateImmediately<UIEventRunState>(); }
