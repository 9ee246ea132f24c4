/*
 * Sends its owner straight on to ConfigRunState as the next state.
 */
#include "flow/ConfigReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "flow/ConfigRunState.h"

void ConfigReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<ConfigRunState>(); }
