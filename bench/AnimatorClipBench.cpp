#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"

namespace {

class Ear : public platform::Component {
public:
    Ear() : platform::Component(false) {}
    int heard = 0;
};

// One frame of N animators, each looping a 0.5 s state whose clip poses the object and raises two events a lap:
// the per-frame cost of a screen full of reward tiles and speech bubbles.
void BM_FrameWithClipAnimators(benchmark::State& state) {
    platform::Engine engine;
    platform::MessageRegistry::Register<Ear>("Tick", [](Ear& ear, const std::any&) { ++ear.heard; });
    auto clip = std::make_shared<platform::AnimationClip>("Pulse", true);
    clip->SetCurve("", platform::AnimationClip::Property::LocalScaleX, {{0.0f, 1.0f}, {0.25f, 1.2f}, {0.5f, 1.0f}});
    clip->AddEvent({0.1f, "Tick", "", false});
    clip->AddEvent({0.4f, "Tick", "", false});
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->states = {{"Pulse", 0.5f, true, 1.0f, clip}};
    for (int i = 0; i < state.range(0); ++i) {
        platform::GameObject* object = platform::GameObject::Create("Tile");
        object->AddComponent<Ear>();
        object->AddComponent<platform::Animator>()->runtimeAnimatorController(controller);
    }
    for (auto _ : state) engine.StepFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    platform::MessageRegistry::Clear();
}
BENCHMARK(BM_FrameWithClipAnimators)->Arg(10)->Arg(100);

}  // namespace
