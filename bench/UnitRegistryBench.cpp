/*
 * Two benchmarks time the repeated work of a unit registry and of skeleton animation. Each one
 * fills its scene before the timed loop, on an engine object that lives until the function
 * returns, and then repeats a single frame's worth of calls. Items processed are iterations times
 * object count, so the reported rate is per object and runs of different sizes can be compared.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "world/Unit.h"
#include "world/UnitManager.h"
#include "world/UnitModel.h"

namespace {

struct BenchUnit : Unit {};

// One frame of world processing and one game message over N registered units (the registry's two passes).
void BM_UnitRegistryPasses(benchmark::State& state) {
    platform::Engine engine;
    // The benchmark library calls this function again for each size and while it settles the
    // iteration count, so registry state must not carry over from one call to the next.
    Tessary::SingletonRegistry::ResetAll();
    UnitManager* registry = UnitManager::In();
    registry->OnEnter();
    for (int i = 0; i < state.range(0); ++i) {
        auto* unit = platform::GameObject::Create("Unit")->AddComponent<BenchUnit>();
        unit->kind = Unit::Kind::Scrap;
        unit->OnEnter(std::make_unique<UnitModel>(unit, "Scrap", "World_1_1"));
    }
    Tessary::EventMessage msg;
    msg.Msg = "MoveContainer";
    for (auto _ : state) {
        registry->Process();
        registry->OnEvent(&msg);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Tessary::SingletonRegistry::ResetAll();
    platform::StaticRegistries::ResetAll();
}
BENCHMARK(BM_UnitRegistryPasses)->Arg(100)->Arg(1000);

// The animation stage with N looping skeletons, each passing a key event and a completion now and then.
void BM_SkeletonStep(benchmark::State& state) {
    platform::Engine engine;
    // The skeletons receive this object's address, so it has to stay alive through the timed loop.
    const platform::SkeletonData data("Bench", {{"attack", 0.5f, {{"action_attack_01", 0.25f}}}});
    int heard = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* skeleton = platform::GameObject::Create("Skeleton")->AddComponent<platform::SkeletonAnimation>();
        skeleton->skeletonDataAsset(&data);
        skeleton->Initialize(true);
        skeleton->AnimationState()->AddEvent([&heard](const platform::TrackEntry&, const platform::SkeletonData::Event&) {
            ++heard;
        });
        (void)skeleton->AnimationState()->SetAnimation(0, "attack", true);
    }
    for (auto _ : state) engine.StepFrame(1.0 / 60);
    // Makes the counter's value observable, so the compiler cannot drop the increments made in the
    // event callback.
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonStep)->Arg(100);

}  // namespace
