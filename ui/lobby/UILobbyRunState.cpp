#include "ui/lobby/UILobbyRunState.h"

#include "Tessary/State/UIStateManager.h"
#include "rules/UITutorialState.h"
#include "ui/UIToastState.h"

void UILobbyRunState::OnEnter() {
    BaseUIState::OnEnter();
    if (Owner) (void)Owner->AddSubStateImmediately<UIToastState>();
    if (Owner) (void)Owner->AddSubStateImmediately<UITutorialState>();
}

void UILobbyRunState::OnExit() {
    if (Owner) Owner->RemoveSubStateImmediately<UIToastState>();
    if (Owner) Owner->RemoveSubStateImmediately<UITutorialState>();
    BaseUIState::OnExit();
}
