#include <benchmark/benchmark.h>

#include <memory>

#include "Tessary/Pool/Pool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

struct Item : platform::Component {};

// A warm pool: a spawn and its despawn only move a copy between the queue and the in-use list.
void BM_PoolSpawnDespawn(benchmark::State& state) {
    platform::Engine engine;
    platform::Prefab item("Bench/Item", [](platform::GameObject& root) { root.AddComponent<Item>(); });
    auto* pool = platform::GameObject::Create("Pool_Fx")->AddComponent<Tessary::Pool>();
    pool->AddSpawner(&item, 8);
    pool->Initialize();
    platform::GameObject* parent = platform::GameObject::Create("World");
    for (auto _ : state) {
        Item* copy = pool->Spawn<Item>("Item", parent->transform());
        pool->Despawn(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_PoolSpawnDespawn);

// One audio frame with N playing sources (looping, so they all keep sounding).
void BM_AudioStep(benchmark::State& state) {
    platform::Engine engine;
    auto clip = platform::AudioClip::Silent("Loop", 1.0f);
    for (int i = 0; i < state.range(0); ++i) {
        auto* source = platform::GameObject::Create("Src")->AddComponent<platform::AudioSource>();
        source->clip(clip.get());
        source->loop(true);
        source->Play();
    }
    for (auto _ : state) platform::AudioSystem::Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioStep)->Arg(16)->Arg(64);

}  // namespace
