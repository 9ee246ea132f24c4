/*
 * Reports the Intro scene as loaded, then asks for IntroRunState within the same OnEnter call.
 */
#include "flow/IntroReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "flow/GameSceneManager.h"
#include "flow/IntroRunState.h"

void IntroReadyState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::Intro);
    SetNextState();
}

void IntroReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<IntroRunState>(); }
