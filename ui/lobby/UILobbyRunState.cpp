#include "ui/lobby/UILobbyRunState.h"

#include "Tessary/State/UIStateManager.h"
#include "rules/UITutorialState.h"

void UILobbyRunState::OnEnter() {
    BaseUIState::OnEnter();
    if (Owner) (void)Owner->AddSubStateImmediately<UITutorialState>();
}

void UILobbyRunState::OnExit() {
    if (Owner) Owner->RemoveSubStateImmediately<UITutorialState>();
    BaseUIState::OnExit();
}
