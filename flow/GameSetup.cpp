/*
 * Fills the registries through which the rooms reach one another, then registers the scenes.
 * Register takes the tables and the player's records first, then the progression rules, then the
 * two local helpers, with the scenes last, so they come after every implementation is in place.
 * The helpers mostly pass on a newly made shared object and keep no copy, which leaves its
 * lifetime to the receiving side.
 */
#include "flow/GameSetup.h"

#include <memory>

#include "flow/CachedIncome.h"
#include "flow/GameScenes.h"
#include "flow/TitleNeighbours.h"
#include "rules/OfflineTime.h"
#include "rules/ProgressRules.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/RecordRules.h"
#include "rules/RewardNeighbours.h"
#include "rules/RuleNeighbours.h"
#include "rules/UnlockWorldLevels.h"
#include "services/QuestCompleteLog.h"
#include "services/RecordLog.h"
#include "tables/TableNeighbours.h"
#include "userdata/PlayerRecordNeighbours.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordNeighbours.h"
#include "world/CameraRegistrations.h"
#include "world/StatResearch.h"
#include "world/UnitConditionCounts.h"
#include "world/WorldNeighbours.h"
#include "world/WorldLayer.h"

namespace {

// The factory world: the play states' entries, the cameras, what the conditions count, the research stats.
void RegisterWorld() {
    WorldLayer::RegisterGame();
    CameraRegistrations::Register();
    ProgressionNeighbours::registry(std::make_shared<UnitConditionCounts>());
    // The lambda puts off StatResearch::In() until the initializer is called, so registering it
    // does not touch the instance.
    TitleNeighbours::initializer(TitleNeighbours::Manager::StatResearch, [] { StatResearch::In()->Init(); });
}

// The rules the records, the factory rules and the world read.
void RegisterRules() {
    RecordNeighbours::rules(std::make_shared<RecordRules>());
    ProgressNeighbours::rules(std::make_shared<ProgressRules>());
    RuleNeighbours::unlocks(std::make_shared<UnlockWorldLevels>());
    WorldNeighbours::offline(std::make_shared<OfflineTime>());
    RewardNeighbours::income(std::make_shared<CachedIncome>());
    RecordNeighbours::log(std::make_shared<RecordLog>());
    RewardNeighbours::questLog(std::make_shared<QuestCompleteLog>());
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
