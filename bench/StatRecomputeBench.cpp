// The stat sets and the level-up rules of a full world over the shipped rows: every factory with its managers placed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "tests/support/FakeProgressTables.h"
#include "rules/Logic_Factory.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/Managers.h"
#include "tables/TableFactoryData.h"
#include "tables/TableManagersData.h"
#include "tables/World.h"
#include "userdata/FactoryInfo.h"
#include "userdata/IRecordRules.h"
#include "userdata/Bigset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/UserConfig.h"
#include "userdata/PetInfo.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/ResearchInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/IFactoryStatHandler.h"
#include "world/StatFactory.h"
#include "rules/StatResearch.h"

namespace {

class StartRules : public IRecordRules {
public:
    int GetManagerStartLv(const std::string&) const override { return 1; }
    bool IsUpgradable(const std::string&) const override { return false; }
    PassState GetEventPassState() const override { return PassState::Opened; }
};

class Factory : public IFactoryStatHandler {
public:
    Factory(std::string key, int lv, WorldType w) : _key(std::move(key)), _lv(lv), _w(w) {
        _evLv = Tables::FactoryEvolution::GetEvolutionLv(_key, lv);
    }
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    int lv() const override { return _lv; }
    int evLv() const override { return _evLv; }
    WorldType worldType() const override { return _w; }
    const std::vector<std::string>& managerKeys() const override { return managers; }
    bool IsAuto() const override { return true; }
    std::vector<std::string> managers;

private:
    std::string _key;
    int _lv;
    WorldType _w;
    int _evLv = 0;
    std::unique_ptr<Stat> _stat;
};

// The first main world (or the gold mine) with every factory bought at level 120 and up to three slots filled with
// managers of its kind.
std::vector<std::unique_ptr<Factory>> FullWorld(WorldType w) {
    RecordNeighbours::rules(std::make_shared<StartRules>());
    // The package perks are looked up through the reward rows; the test stand-in answers them by key.
    ProgressNeighbours::tables(std::make_shared<testsupport::FakeProgressTables>());
    User::Init();
    // Only the records the stat sets read; the others need neighbours a benchmark has no use for.
    auto& datas = User::data()->datas;
    datas.Set("UserInfo", std::make_shared<UserData::UserInfo>());
    datas.Set("FactoryInfo", std::make_shared<UserData::FactoryInfo>());
    datas.Set("World", std::make_shared<UserData::World>());
    datas.Set("ManagerInfo", std::make_shared<UserData::ManagerInfo>());
    datas.Set("RewardEtc", std::make_shared<UserData::RewardEtc>());
    datas.Set("ResearchInfo", std::make_shared<UserData::ResearchInfo>());
    datas.Set("PetInfo", std::make_shared<UserData::PetInfo>());
    datas.Set("Bigset", std::make_shared<UserData::Bigset>());
    datas.Set("UserConfig", std::make_shared<UserData::UserConfig>());
    User::data()->ForEachData([](UserData::IUserData& record) {
        record.Init();
        record.SetStartData();
    });
    auto facInfo = User::data()->facInfo();
    auto manInfo = User::data()->manInfo();
    std::vector<std::unique_ptr<Factory>> world;
    const std::string worldKey =
        w == WorldType::Main ? Tables::World::GetFirstWorld() : Tables::World::GetEventWorldKey(static_cast<int>(w));
    for (const auto& key : Tables::World::GetWorldFactories(worldKey)) {
        facInfo->AddFactory(key, true);
        auto f = std::make_unique<Factory>(key, 120, w);
        const auto* row = Tables::Factory::Get(key);
        int slot = 0;
        for (const auto& man : Tables::Managers::GetManagers(w)) {
            if (slot == 3) break;
            if (Tables::Managers::GetManagerFacType(man) != row->factoryType() || manInfo->HasCard(man)) continue;
            manInfo->AddManager(man, 1)->lv = 30;
            facInfo->_PlaceManager(key, slot++, man);
            f->managers.push_back(man);
        }
        f->stat(Stat::Create<StatFactory>(*f));
        world.push_back(std::move(f));
    }
    StatResearch::In()->Init();
    return world;
}

// One full recomputation of one factory's set per iteration, in the main world (0) and the gold mine (1). The
// allocation counter of the main world counts the package perks' lookup in the records (its key texts); the stat
// sets themselves allocate nothing, as the gold mine, which has no packages, shows.
void BM_StatFactoryRecompute(benchmark::State& state) {
    auto world = FullWorld(static_cast<WorldType>(state.range(0)));
    if (world.empty()) {
        state.SkipWithError("the shipped data has no first world");
        return;
    }
    for (auto& f : world) (void)f->stat()->Get(STAT::F_DismantleATK);  // warm the table caches
    size_t i = 0;
    const size_t before = AllocationCount();
    for (auto _ : state) {
        Stat& s = *world[i]->stat();
        s.SetDirty();
        benchmark::DoNotOptimize(s.Get(STAT::F_UpgradePower));
        i = (i + 1) % world.size();
    }
    state.counters["allocations_per_recompute"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["factories"] = static_cast<double>(world.size());
}
BENCHMARK(BM_StatFactoryRecompute)->Arg(0)->Arg(1);

// What the factory HUD asks on every refresh: the levels one press buys (x1 or xMax) and their price, for each
// factory of the main world in turn.
void BM_NextPossibleLvWithPrice(benchmark::State& state) {
    auto world = FullWorld(WorldType::Main);
    if (world.empty()) {
        state.SkipWithError("the shipped data has no first world");
        return;
    }
    User::data()->userConfig()->lvUpState = static_cast<UserData::LvUpType>(state.range(0));
    User::data()->bigset()->Set(BigsetKind::Money, Tessary::BigNum(5.0, 40u));
    size_t i = 0;
    for (auto _ : state) {
        const Factory& f = *world[i];
        const int n = std::max(1, Logic_Factory::GetNextPossibleLv(f.key(), f.lv(), BigsetKind::Money));
        benchmark::DoNotOptimize(Logic_Factory::GetLvUpCost(f.key(), f.lv(), n));
        i = (i + 1) % world.size();
    }
}
BENCHMARK(BM_NextPossibleLvWithPrice)->Arg(0)->Arg(1);

}  // namespace
