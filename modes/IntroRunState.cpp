/*
 * Initialises the application when it receives its parameters, and on entry changes scene to the
 * configuration screen if the configuration asks for it, otherwise to the title.
 */
#include "modes/IntroRunState.h"

#include "Tessary/Config/GameConfig.h"
#include "flow/AppManager.h"
#include "modes/ConfigReadyState.h"
#include "modes/GameSceneManager.h"
#include "modes/TitleReadyState.h"

void IntroRunState::SetParams(Tessary::IEventParamPtr stateParams) {
    BaseGameState::SetParams(std::move(stateParams));
    AppManager::Instance()->Init();
}

void IntroRunState::OnEnter() {
    BaseGameState::OnEnter();
    SetNextState();
}

void IntroRunState::Init() { AppManager::Instance()->Init(); }

void IntroRunState::SetNextState() {
    const GameConfig* config = GameConfig::Instance();
    // A null configuration is treated like a cleared flag and leads to the title.
    if (config != nullptr && config->Config) {
        GameSceneManager::Instance()->ChangeSceneImmediately<ConfigReadyState>();
    } else {
        GameSceneManager::Instance()->ChangeSceneImmediately<TitleReadyState>();
    }
}
