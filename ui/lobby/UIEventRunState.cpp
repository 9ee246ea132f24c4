#include "ui/lobby/UIEventRunState.h"

#include "Tessary/State/UIStateManager.h"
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
