/*
 * Enters TitleRunState at once after the scene has loaded, whereas the title's UI state is only
 * set as next.
 */
#include "modes/TitleReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/TitleRunState.h"
#include "ui/lobby/UITitleReadyState.h"

void TitleReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<TitleRunState>(); }

void TitleReadyState::OnEntered() { (void)Tessary::UIStateManager::Instance()->SetNextState<UITitleReadyState>(); }
