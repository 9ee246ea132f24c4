#include <benchmark/benchmark.h>

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "rules/CondiManager.h"
#include "rules/QuestManager.h"
#include "rules/UnlockManager.h"
#include "tables/TableNeighbours.h"
#include "tables/TableUnlockData.h"
#include "tables/Unlock.h"
#include "userdata/DBType.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quest.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// A player in the first world with the shipped tables, on a fresh engine; the hub as the game runs it.
class Player {
public:
    Player() {
        engine = std::make_unique<platform::Engine>();
        Tessary::SingletonRegistry::ResetAll();
        TableNeighbours::Register();
        User::Init();
        User::data()->DBConnect(UserData::DBType::None);
        User::data()->InitDatas();
        User::data()->SetStartData();
        UnlockManager::In()->Init();
    }
    ~Player() {
        engine.reset();
        Tessary::SingletonRegistry::ResetAll();
        platform::StaticRegistries::ResetAll();
    }
    std::unique_ptr<platform::Engine> engine;
};

// An Add condition that no unlock row names: the counter, then a walk over every shipped row.
void BM_CondiAddNoRow(benchmark::State& state) {
    Player player;
    CondiManager& hub = *CondiManager::In();
    const CondiInfo info{CondiCategory::Factory, "Dismantle", CondiAction::LvUp, CondiCheckType::Add, 1};
    for (auto _ : state) hub.BroadCast(info);
}
BENCHMARK(BM_CondiAddNoRow);

// The busiest shipped condition: a world entry that the most rows name, every one of them open already, so each
// match also reads the player's list of opened rows.
void BM_CondiAddWorldEnterAllOpen(benchmark::State& state) {
    Player player;
    CondiManager& hub = *CondiManager::In();
    for (const auto& [key, row] : Tables::Unlock::datas()) {
        if (row.conTarget() == "World_1_2") User::data()->playInfo()->unlocks.push_back(key);
    }
    const CondiInfo info{CondiCategory::World, "World_1_2", CondiAction::Enter, CondiCheckType::Add, 1};
    for (auto _ : state) hub.BroadCast(info);
    benchmark::DoNotOptimize(User::data()->playInfo()->unlocks.size());
}
BENCHMARK(BM_CondiAddWorldEnterAllOpen);

// The whole dispatch with the quests listening: the first world's three open quests (one of them on this
// condition, complete long ago, the way a played world looks), then the unlock rows.
void BM_CondiDispatchWithQuests(benchmark::State& state) {
    Player player;
    QuestManager::In()->OnEnterWorld("World_1_1");
    auto& open = User::data()->quests()->main.quests;
    for (const char* key : {"Quest_10101", "Quest_10102", "Quest_10103"}) {
        open.Set(key, std::make_shared<UserData::Quest>());
    }
    CondiManager& hub = *CondiManager::In();
    const CondiInfo info{CondiCategory::Factory, "Dismantle", CondiAction::LvUp, CondiCheckType::Add, 1};
    for (auto _ : state) hub.BroadCast(info);
}
BENCHMARK(BM_CondiDispatchWithQuests);

}  // namespace
