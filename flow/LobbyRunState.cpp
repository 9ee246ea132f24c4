/*
 * Reports the Lobby scene as loaded, sees to the main world, then tells the UI, even when the
 * player's records are absent.
 */
#include "flow/LobbyRunState.h"

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/GameSceneManager.h"
#include "flow/IPlayerStart.h"
#include "flow/TitleNeighbours.h"

void LobbyRunState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::Lobby);
    if (IPlayerStart* player = TitleNeighbours::playerStart()) {
        const GameConfig* config = GameConfig::Instance();
        // A player who already has a main world keeps it; without a config there is no start key,
        // so nothing is created.
        if (player->IsFirstMainWorld() && config != nullptr) player->NewWorld(config->StartWorldKey);
    } else {
        LogEx::W(Log::App, "The player's records are not there; no main world is created");
    }
    Tessary::UIStateManager::Send(EventName::UI::OnSceneLoadComplete);
}
