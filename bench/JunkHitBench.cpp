// One hit on a junk: truncating the damage, the new hit points, the drop-step check and the death test, with no
// step reached (the common case between drops) and with a step reached on every hit.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "Tessary/BigNum/BigNum.h"
#include "bench/AllocationCount.h"
#include "platform/engine/Engine.h"
#include "world/GoldRushJunkModel.h"
#include "world/JunkModel.h"
#include "world/Stat.h"

namespace {

// Allocations per hit over the loop, the junk's resets included.
void CountAllocationsPerHit(benchmark::State& state, std::size_t before) {
    const auto hits = static_cast<double>(state.iterations());
    state.counters["allocs_per_hit"] = hits > 0 ? static_cast<double>(AllocationCount() - before) / hits : 0.0;
}

void BM_JunkHitBetweenDrops(benchmark::State& state) {
    platform::Engine engine;
    JunkModel junk(nullptr, "Junk_1_1", "World_1_1", "Spine_Junk_Car_Blue");
    const Tessary::BigNum maxHp(1e12);
    junk.stat()->Set(STAT::MaxHp, maxHp);
    junk.Reset();
    const Tessary::BigNum damage(3.7);
    int hits = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(junk.OnHit(damage));
        if (++hits == 100000) {  // far from the first step of 1e12 / steps
            hits = 0;
            junk.Reset();
        }
    }
    CountAllocationsPerHit(state, before);
}
BENCHMARK(BM_JunkHitBetweenDrops);

void BM_JunkHitReachingAStep(benchmark::State& state) {
    platform::Engine engine;
    JunkModel junk(nullptr, "Junk_1_1", "World_1_1", "Spine_Junk_Car_Blue");
    junk.stat()->Set(STAT::MaxHp, Tessary::BigNum(1e6));
    junk.Reset();
    const Tessary::BigNum step(1e6 / 5);  // the shipped row has five steps
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        if (!junk.IsAlive()) junk.Reset();
        benchmark::DoNotOptimize(junk.OnHit(step));
    }
    CountAllocationsPerHit(state, before);
}
BENCHMARK(BM_JunkHitReachingAStep);

// The gold junk between drops: its scrap-share and hammer-third tests on every hit.
void BM_GoldRushJunkHitBetweenDrops(benchmark::State& state) {
    platform::Engine engine;
    GoldRushJunkModel junk("Junk_2000_1", "Spine_Junk_GoldRush", 0);
    const Tessary::BigNum maxHp(1e12);
    junk.OnEnter(maxHp);
    const Tessary::BigNum damage(3.7);
    int hits = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(junk.OnHit(damage));
        if (++hits == 100000) {
            hits = 0;
            junk.OnEnter(maxHp);
        }
    }
    CountAllocationsPerHit(state, before);
}
BENCHMARK(BM_GoldRushJunkHitBetweenDrops);

// The gold junk with a share crossed on every hit: a chip each hit, a hammer every third of the hit points.
void BM_GoldRushJunkHitReachingAShare(benchmark::State& state) {
    platform::Engine engine;
    GoldRushJunkModel junk("Junk_2000_1", "Spine_Junk_GoldRush", 0);
    const Tessary::BigNum maxHp(1e6);
    junk.OnEnter(maxHp);
    const Tessary::BigNum share(1e6 / 10);  // the shipped row has ten shares
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        if (junk.OnHit(share).isDie) junk.OnEnter(maxHp);
    }
    CountAllocationsPerHit(state, before);
}
BENCHMARK(BM_GoldRushJunkHitReachingAShare);

}  // namespace
