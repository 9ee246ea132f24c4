/*
 * Enters the event mode by resolving the current event's world and handing its kind and key to
 * sub-states. OnEnter binds the scene's UI first, makes the world if needed, reports the load
 * complete and then adds the sub-states: the timer receives the kind, EventWorldState the key.
 * OnExit removes the same five before the base state leaves.
 */
#include "modes/EventRunState.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "modes/EventWorldState.h"
#include "modes/GameSceneManager.h"
#include "rules/AlarmState.h"
#include "rules/BurningState.h"
#include "rules/ManagerTalkState.h"
#include "rules/Timer.h"
#include "tables/World.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

void EventRunState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::Event);
    // Without player records these defaults stand: the sub-states still start, with GoldMine and
    // an empty key.
    WorldType kind = WorldType::GoldMine;
    std::string worldKey;
    UserData::UserDataCore* core = User::data();
    if (core != nullptr && core->world()) {
        const std::string eventKey = core->world()->GetCurEventWorldKey();
        kind = Tables::World::GetWorldType(eventKey);
        // A first visit has to create the world before its key is looked up; a key still absent
        // becomes the empty string.
        if (core->world()->IsFirst(kind)) User::NewWorld(eventKey);
        worldKey = core->world()->GetWorldKey(kind).value_or(std::string());
    } else {
        LogEx::E(Log::App, "The player's records are not there; the event world cannot be entered");
    }
    Tessary::UIStateManager::Send(EventName::UI::OnSceneLoadComplete);

    using Tessary::EventParam;
    (void)Owner->AddSubState<SubState::Timer>(EventParam<>::Share(EventParam<>::Create(kind)));
    (void)Owner->AddSubState<EventWorldState>(EventParam<>::Share(EventParam<>::Create(worldKey)));
    (void)Owner->AddSubState<SubState::ManagerTalkState>();
    (void)Owner->AddSubState<SubState::BurningState>();
    (void)Owner->AddSubState<SubState::AlarmState>();
}

void EventRunState::OnExit() {
    Owner->RemoveSubStateImmediately<SubState::Timer>();
    Owner->RemoveSubStateImmediately<EventWorldState>();
    Owner->RemoveSubStateImmediately<SubState::ManagerTalkState>();
    Owner->RemoveSubStateImmediately<SubState::BurningState>();
    Owner->RemoveSubStateImmediately<SubState::AlarmState>();
    BaseGameState::OnExit();
}
