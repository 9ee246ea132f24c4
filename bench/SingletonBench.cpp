/*
 * Times repeated access to three kinds of singleton, each through an empty type of its own; the
 * two Mono kinds run while an engine exists.
 */
#include <benchmark/benchmark.h>

#include "Tessary/Singleton/MonoSingletonWithCreateDontDestory.h"
#include "Tessary/Singleton/Singleton.h"
#include "core/SingletonMono.h"
#include "platform/engine/Engine.h"

namespace {

struct BenchPlain : Tessary::Singleton<BenchPlain> {};
struct BenchFrameworkManager : Tessary::MonoSingletonWithCreateDontDestory<BenchFrameworkManager> {};
struct BenchGameManager : SingletonMono<BenchGameManager> {};

// Once registered, every accessor is a static read and a liveness test.
void BM_SingletonInstance(benchmark::State& state) {
    BenchPlain::Instance();
    // Nothing else uses the result, so DoNotOptimize keeps the compiler from dropping the read.
    for (auto _ : state) benchmark::DoNotOptimize(BenchPlain::Instance().get());
}
BENCHMARK(BM_SingletonInstance);

void BM_MonoSingletonInstance(benchmark::State& state) {
    platform::Engine engine;
    // The library may run this function several times, each with a new engine, so this access is
    // repeated per run.
    BenchFrameworkManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(BenchFrameworkManager::Instance());
}
BENCHMARK(BM_MonoSingletonInstance);

void BM_SingletonMonoIn(benchmark::State& state) {
    platform::Engine engine;
    // Called once untimed, so any first-call work stays out of the measured loop.
    BenchGameManager::In();
    for (auto _ : state) benchmark::DoNotOptimize(BenchGameManager::In());
}
BENCHMARK(BM_SingletonMonoIn);

}  // namespace
