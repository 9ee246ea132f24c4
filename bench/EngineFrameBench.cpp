#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/YieldInstruction.h"

namespace {

class Ticker : public platform::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

// One frame with N objects carrying an updating component each.
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    platform::Engine engine;
    for (int64_t i = 0; i < state.range(0); ++i) platform::GameObject::Create("Unit")->AddComponent<Ticker>();
    engine.StepFrame();
    for (auto _ : state) engine.StepFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000);

platform::Routine Wait(const platform::WaitForSeconds* wait) {
    while (true) co_yield wait;
}

// One frame with N routines waiting on a shared one-second wait.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    platform::Engine engine;
    const platform::WaitForSeconds second(1.0f);
    auto* host = platform::GameObject::Create("Host")->AddComponent<Ticker>();
    for (int64_t i = 0; i < state.range(0); ++i) (void)host->StartCoroutine(Wait(&second));
    for (auto _ : state) engine.StepFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Arg(10000);

// Creating an object with a component and destroying it again, freed at the end of the frame.
void BM_CreateAndDestroyObjects(benchmark::State& state) {
    platform::Engine engine;
    for (int64_t i = 0; i < 5000; ++i) platform::GameObject::Create("Bystander")->AddComponent<Ticker>();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            platform::GameObject* go = platform::GameObject::Create("Spark");
            go->AddComponent<Ticker>();
            platform::Object::Destroy(go);
        }
        engine.StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndDestroyObjects);

// Destroying 1,000 objects (each with a component) while N routines of an unrelated host keep running: the cost
// must not grow with the routines that have nothing to do with what is destroyed.
void BM_DestroyObjectsBesideRoutines(benchmark::State& state) {
    platform::Engine engine;
    const platform::WaitForSeconds second(1.0f);
    auto* host = platform::GameObject::Create("Host")->AddComponent<Ticker>();
    for (int64_t i = 0; i < state.range(0); ++i) (void)host->StartCoroutine(Wait(&second));
    std::vector<platform::GameObject*> batch(1000);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& go : batch) {
            go = platform::GameObject::Create("Crate");
            go->AddComponent<Ticker>();
        }
        state.ResumeTiming();
        for (platform::GameObject* go : batch) platform::Object::Destroy(go);
        state.PauseTiming();
        engine.StepFrame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DestroyObjectsBesideRoutines)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
