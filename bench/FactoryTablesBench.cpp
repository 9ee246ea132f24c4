// The factory-side table questions that every stat recalculation asks, over the shipped rows.
#include <benchmark/benchmark.h>

#include "tables/FactoryEvolution.h"
#include "tables/Managers.h"
#include "tables/ProfitLv.h"
#include "tables/Stat.h"
#include "tables/TableManagersData.h"

namespace {

// Evolution level and multiplier of a factory, inside the table and far beyond it.
void BM_EvolutionLevelAndRate(benchmark::State& state) {
    const int lv = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const int evLv = Tables::FactoryEvolution::GetEvolutionLv(FacEvLvUpType::typeA, lv);
        benchmark::DoNotOptimize(Tables::FactoryEvolution::GetTotalEvLvUpRate(FacEvLvUpType::typeA, evLv));
    }
}
BENCHMARK(BM_EvolutionLevelAndRate)->Arg(30)->Arg(1000)->Arg(100000);

void BM_StatByKind(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Tables::Stat::Get(STAT::MS_UpgradePower));
}
BENCHMARK(BM_StatByKind);

void BM_ProfitRatio(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Tables::ProfitLv::GetProfitRatio(12));
}
BENCHMARK(BM_ProfitRatio);

// The skills of a placed manager that apply to a dismantle factory; the result list is reused.
void BM_ContainStatSkills(benchmark::State& state) {
    const Tessary::Table::TableManagersData* man = Tables::Managers::Get("Managers_13");
    if (man == nullptr) {
        state.SkipWithError("Managers_13 is not in the shipped data");
        return;
    }
    const SkillTarget mask = SkillTarget::Self | SkillTarget::Dismantle | SkillTarget::AllDismantleManagers;
    for (auto _ : state) benchmark::DoNotOptimize(man->GetContainStatSkills(STAT::MS_Atk, mask).size());
}
BENCHMARK(BM_ContainStatSkills);

}  // namespace
