#include <benchmark/benchmark.h>

#include <memory>

#include "tables/ITablePlayerState.h"
#include "tables/RankReward.h"
#include "tables/TablePlayerState.h"

namespace {

// Half-way through the open phase, so every rival score is worked out afresh.
class HalfWayEvent : public ITablePlayerState {
public:
    bool IsUnlock(UnlockType) const override { return true; }
    int GetJunkIndex(WorldType) const override { return 0; }
    int GetQuestClearCount(const std::string&) const override { return 0; }
    double GetEventProgress() const override { return 0.5; }
    Tessary::BigNum GetEventPassExp() const override { return Tessary::BigNum(); }
};

// The player's rank against the 998 rivals of the shipped GoldMine ladder: asked on every gain of an event
// wallet, so it must stay far below a frame.
void BM_RankAgainstRivals(benchmark::State& state) {
    TablePlayerState::Install(std::make_unique<HalfWayEvent>());
    if (Tables::RankReward::GetLastScores(WorldType::GoldMine).empty()) {
        state.SkipWithError("the WorldInfo table asset is missing");
        return;
    }
    const Tessary::BigNum score = Tables::RankReward::GetCurScore(WorldType::GoldMine, 500);
    for (auto _ : state) benchmark::DoNotOptimize(Tables::RankReward::GetMyRank(WorldType::GoldMine, score));
    TablePlayerState::Install(nullptr);
}
BENCHMARK(BM_RankAgainstRivals);

}  // namespace
