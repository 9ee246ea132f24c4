/*
 * Releases unused assets and garbage before moving the UI machine to UILobbyReadyState, and hands
 * its owner over to LobbyRunState at once when the next state is due.
 */
#include "modes/LobbyReadyState.h"

#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/LobbyRunState.h"
#include "platform/engine/Resources.h"
#include "ui/lobby/UILobbyReadyState.h"

void LobbyReadyState::SetNextState() { (void)Owner->SetNextStateImmediately<LobbyRunState>(); }

void LobbyReadyState::OnRequested() {
    (void)platform::Resources::UnloadUnusedAssets();
    (void)platform::Resources::CollectGarbage();
    (void)Tessary::UIStateManager::Instance()->SetNextState<UILobbyReadyState>();
}
