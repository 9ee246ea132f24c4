#include "modes/ConfigRunState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "modes/GameSceneManager.h"
#include "modes/TitleReadyState.h"

void ConfigRunState::OnEnter() {
    BaseGameState::OnEnter();
    GameSceneManager::Instance()->OnSceneLoaded(SceneType::Config);
    // The configuration screen is a developer tool of its own; until it answers, the game stays here.
    LogEx::L(Log::App, "Waiting in the configuration mode for \"{0}\"", EventName::Scene::OnConfigComplete);
}

void ConfigRunState::OnEvent(Tessary::EventMessage* msg) {
    BaseGameState::OnEvent(msg);
    if (msg != nullptr && msg->Msg == EventName::Scene::OnConfigComplete)
        GameSceneManager::Instance()->ChangeSceneImmediately<TitleReadyState>();
}
