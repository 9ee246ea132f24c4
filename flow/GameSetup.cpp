#include "flow/GameSetup.h"

#include <memory>

#include "flow/GameScenes.h"
#include "flow/PlayNeighbours.h"
#include "flow/TitleNeighbours.h"
#include "flow/WorldHolder.h"
#include "platform/engine/Object.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/RecordRules.h"
#include "rules/RuleNeighbours.h"
#include "rules/UnlockReads.h"
#include "tables/TableNeighbours.h"
#include "userdata/PlayerRecordNeighbours.h"
#include "userdata/RecordNeighbours.h"
#include "world/BackgroundController.h"
#include "world/CameraRegistrations.h"
#include "world/FactoryController.h"
#include "world/StatResearch.h"
#include "world/UnitConditionCounts.h"
#include "world/UnitManagerRegistry.h"
#include "world/WorldNeighbours.h"

namespace {

// The world scene's holder node, found when a world is entered; none outside a world scene.
platform::Transform* WorldNode(platform::WeakRef<platform::Transform> WorldHolder::*node) {
    const WorldHolder* holder = platform::Object::FindObjectOfType<WorldHolder>();
    return holder != nullptr ? (holder->*node).get() : nullptr;
}

// The factory world: its column and backdrop per world entry, its unit registry and what the conditions count.
void RegisterWorld() {
    PlayNeighbours::factoryControllerMaker(
        [] { return std::make_unique<FactoryController>(WorldNode(&WorldHolder::Factory)); });
    PlayNeighbours::backgroundControllerMaker(
        [] { return std::make_unique<BackgroundController>(WorldNode(&WorldHolder::background)); });
    PlayNeighbours::unitRegistry(std::make_shared<UnitManagerRegistry>());
    ProgressionNeighbours::registry(std::make_shared<UnitConditionCounts>());
    TitleNeighbours::initializer(TitleNeighbours::Manager::StatResearch, [] { StatResearch::In()->Init(); });
    CameraRegistrations::Register();
}

// The rules the records, the factory rules and the world read.
void RegisterRules() {
    RecordNeighbours::rules(std::make_shared<RecordRules>());
    const auto unlocks = std::make_shared<UnlockReads>();
    RuleNeighbours::unlocks(unlocks);
    WorldNeighbours::unlocks(unlocks);
}

}  // namespace

void GameSetup::Register() {
    TableNeighbours::Register();
    PlayerRecordNeighbours::Register();
    ProgressionNeighbours::RegisterGame();
    RegisterRules();
    RegisterWorld();
    GameScenes::Register();
}
