/*
 * Reports the loaded lobby scene, makes sure of a main world, sends OnSceneLoadComplete and then
 * queues five sub-states, which OnExit takes out again. The player's records may be null: then a
 * warning is logged, no world is created and WorldState receives an empty key.
 */
#include "modes/LobbyRunState.h"

#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/GameSceneManager.h"
#include "flow/IPlayerStart.h"
#include "flow/TitleNeighbours.h"
#include "modes/WorldState.h"
#include "rules/AlarmState.h"
#include "rules/BurningState.h"
#include "rules/ManagerTalkState.h"
#include "rules/Timer.h"

void LobbyRunState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::Lobby);
    IPlayerStart* player = TitleNeighbours::playerStart();
    if (player != nullptr) {
        const GameConfig* config = GameConfig::Instance();
        // The new world is made before GetMainWorldKey is read below, so on a first visit the key
        // is asked for only after the creation. Without a config this step is skipped.
        if (player->IsFirstMainWorld() && config != nullptr) player->NewWorld(config->StartWorldKey);
    } else {
        LogEx::W(Log::App, "The player's records are not there; no main world is created");
    }
    Tessary::UIStateManager::Send(EventName::UI::OnSceneLoadComplete);

    // Queued: entered from the main machine's pass, they enter in this frame's addition phase, in this order.
    const std::string worldKey = player != nullptr ? player->GetMainWorldKey() : std::string();
    using Tessary::EventParam;
    (void)Owner->AddSubState<SubState::Timer>(EventParam<>::Share(EventParam<>::Create(WorldType::Main)));
    (void)Owner->AddSubState<WorldState>(EventParam<>::Share(EventParam<>::Create(worldKey)));
    (void)Owner->AddSubState<SubState::ManagerTalkState>();
    (void)Owner->AddSubState<SubState::BurningState>();
    (void)Owner->AddSubState<SubState::AlarmState>();
}

void LobbyRunState::OnExit() {
    // These removals are immediate, not queued, so the five are taken out before
    // BaseGameState::OnExit runs.
    Owner->RemoveSubStateImmediately<WorldState>();
    Owner->RemoveSubStateImmediately<SubState::Timer>();
    Owner->RemoveSubStateImmediately<SubState::ManagerTalkState>();
    Owner->RemoveSubStateImmediately<SubState::BurningState>();
    Owner->RemoveSubStateImmediately<SubState::AlarmState>();
    BaseGameState::OnExit();
}
