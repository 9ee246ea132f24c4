/*
 * Tells the scene manager that the Intro scene is loaded, and only then switches the state machine
 * to IntroRunState.
 */
#include "modes/IntroReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "modes/GameSceneManager.h"
#include "modes/IntroRunState.h"

void IntroReadyState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::Intro);
    SetNextState();
}

void IntroReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<IntroRunState>(); }
