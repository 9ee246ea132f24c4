#include "modes/MiniGameReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/MiniGameRunState.h"
#include "ui/lobby/UIMiniGameReadyState.h"

void MiniGameReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<MiniGameRunState>(_stateParams); }

void MiniGameReadyState::OnRequested() {
    // The mini-game always loads its scene; a bool among its parameters means nothing here.
    IsSceneLoad = true;
    _stateParams = StateParams;
    (void)Tessary::UIStateManager::Instance()->SetNextState<UIMiniGameReadyState>(_stateParams);
}
