/*
 * Moves from Ready to ConfigRunState at once, ignoring the switch's result.
 */
#include "modes/ConfigReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "modes/ConfigRunState.h"

void ConfigReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<ConfigRunState>(); }
