/*
 * Times taking a small record and giving it back in three ways: from a local pool, from the shared
 * pool reached through its singleton, and straight from the heap as the baseline.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tessary/Pool/ObjectPool.h"
#include "Tessary/Pool/ObjectPoolManager.h"

namespace {

// About the size of a message record: a name and a couple of pointers.
struct BenchRecord {
    std::string name;
    void* in = nullptr;
    void* out = nullptr;
};

void BM_ObjectPoolGetReturn(benchmark::State& state) {
    Tessary::ObjectPool<BenchRecord> pool;
    // One round trip before timing leaves a record in the pool for the loop to reuse.
    pool.Return(pool.Get());
    for (auto _ : state) {
        auto item = pool.Get();
        benchmark::DoNotOptimize(item.get());
        pool.Return(std::move(item));
    }
}
BENCHMARK(BM_ObjectPoolGetReturn);

void BM_ObjectPoolManagerGetReturn(benchmark::State& state) {
    auto& manager = *Tessary::ObjectPoolManager<BenchRecord>::Instance();
    manager.Return(manager.Get());
    for (auto _ : state) {
        // Instance() is called afresh for Get and Return, so its cost is timed too.
        auto item = Tessary::ObjectPoolManager<BenchRecord>::Instance()->Get();
        benchmark::DoNotOptimize(item.get());
        Tessary::ObjectPoolManager<BenchRecord>::Instance()->Return(std::move(item));
    }
}
BENCHMARK(BM_ObjectPoolManagerGetReturn);

// What the pool saves: a fresh allocation per record.
void BM_AllocateEachTime(benchmark::State& state) {
    for (auto _ : state) {
        // Freed at the end of each pass, so the time covers release as well as allocation.
        auto item = std::make_unique<BenchRecord>();
        benchmark::DoNotOptimize(item.get());
    }
}
BENCHMARK(BM_AllocateEachTime);

}  // namespace
