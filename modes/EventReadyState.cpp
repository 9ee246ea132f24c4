/*
 * Sends the game machine straight on to EventRunState, and has the UI machine enter
 * UIEventReadyState once this state is requested.
 */
#include "modes/EventReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/EventRunState.h"
#include "ui/lobby/UIEventReadyState.h"

void EventReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<EventRunState>(); }

void EventReadyState::OnRequested() { (void)Tessary::UIStateManager::Instance()->SetNextState<UIEventReadyState>(); }
