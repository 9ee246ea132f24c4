/*
 * Leaves at once if a scene manager is already valid; otherwise makes the log viewer, if
 * configured and set, then starts the game.
 */
#include "modes/Intro.h"

#include "Tessary/Config/GameConfig.h"
#include "core/GameObjectEx.h"
#include "modes/GameSceneManager.h"
#include "platform/engine/GameObject.h"

namespace GM {

void Intro::OnStart() {
    if (GameSceneManager::IsValid()) return;
    const GameConfig* config = GameConfig::Instance();
    if (config != nullptr && config->LogReporter && reporter) (void)GameObjectEx::MakeInstance(reporter.get());
    GameSceneManager::Instance()->GameStart();
}

}  // namespace GM
