#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/TweenRegistry.h"

namespace {

// One frame with N looping value tweens: the registry's per-frame cost.
void BM_FrameWithTweens(benchmark::State& state) {
    platform::Engine engine;
    platform::TweenRegistry::Init(
        {.recycleAllByDefault = true, .useSafeMode = true, .tweenersCapacity = 1024, .sequencesCapacity = 256});
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& v : values) {
        platform::TweenRegistry::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1);
    }
    for (auto _ : state) engine.StepFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(1024);

// Making and killing a tween with recycling on: the cost of a short-lived button tween.
void BM_MakeAndKillTween(benchmark::State& state) {
    platform::Engine engine;
    platform::TweenRegistry::Init(
        {.recycleAllByDefault = true, .useSafeMode = true, .tweenersCapacity = 1024, .sequencesCapacity = 256});
    float value = 0.0f;
    for (auto _ : state) {
        auto tween = platform::TweenRegistry::To<float>([&] { return value; }, [&](float x) { value = x; }, 1.0f, 0.1f);
        tween.Kill();
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_MakeAndKillTween);

}  // namespace
