#include <benchmark/benchmark.h>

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
    for (int64_t i = 0; i < state.range(0); ++i) host->StartCoroutine(Wait(&second));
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

}  // namespace
