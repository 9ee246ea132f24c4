#include <benchmark/benchmark.h>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/FSM/MultiFiniteStateMachine.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/State/BaseGameState.h"
#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/Engine.h"

namespace {

// Handlers that read what a typical one reads: the name, then a one-value tuple of the shape it expects.
struct BenchMode : Tessary::BaseGameState {
    void OnEvent(Tessary::EventMessage* msg) override {
        int value = 0;
        if (msg->Msg == "Tick" && Tessary::TryCast(msg->InParams, value)) sum += value;
    }
    long sum = 0;
};
struct BenchSub : Tessary::BaseGameSubState {
    void OnEvent(Tessary::EventMessage* msg) override {
        int value = 0;
        if (msg->Msg == "Tick" && Tessary::TryCast(msg->InParams, value)) sum += value;
    }
    long sum = 0;
};

// The game bus with a mode state and eight sub-states, as during play.
class GameBus {
public:
    GameBus() {
        Tessary::SingletonRegistry::ResetAll();
        Tessary::GameStateManager* manager = Tessary::GameStateManager::Instance();
        manager->SetNextStateImmediately<BenchMode>();
        for (int i = 0; i < 8; ++i) manager->AddSubStateImmediately<BenchSub>();
    }
    ~GameBus() { Tessary::SingletonRegistry::ResetAll(); }

private:
    platform::Engine engine;
};

// A send without parameters: the message comes from the pool and goes back, nothing is allocated.
void BM_GameBusSendNoParam(benchmark::State& state) {
    GameBus bus;
    for (auto _ : state) Tessary::GameStateManager::Send("Tick");
}
BENCHMARK(BM_GameBusSendNoParam);

// A send with one value: the one heap copy of the tuple is the only allocation.
void BM_GameBusSendOneValue(benchmark::State& state) {
    GameBus bus;
    for (auto _ : state) Tessary::GameStateManager::Send("Tick", 1);
}
BENCHMARK(BM_GameBusSendOneValue);

void BM_TryCastMiss(benchmark::State& state) {
    Tessary::IEventParamPtr param = Tessary::EventParam<>::Share(Tessary::EventParam<int, int>(1, 2));
    for (auto _ : state) {
        int value = 0;
        benchmark::DoNotOptimize(Tessary::TryCast(param, value));
    }
}
BENCHMARK(BM_TryCastMiss);

struct Owner {};
struct Ticking : Tessary::FiniteState<Owner> {
    void OnUpdate() override { ++ticks; }
    long ticks = 0;
};

// One frame of a multi machine without changes: a pass over a snapshot of the running states.
void BM_MultiMachineUpdate(benchmark::State& state) {
    Owner owner;
    Tessary::MultiFiniteStateMachine<Owner> fsm(&owner);
    for (int64_t i = 0; i < state.range(0); ++i) fsm.SetNextState(Tessary::StateClass::Of<Ticking>(), nullptr);
    fsm.Update();
    for (auto _ : state) fsm.Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MultiMachineUpdate)->Range(8, 512);

}  // namespace
