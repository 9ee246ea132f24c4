/*
 * Times one engine frame of a world view whose surroundings are scripted. A stub column is
 * installed before the camera rig is built, then trigger areas, moving boxes and clickable boxes
 * are laid out in numbers scaled by the benchmark argument. The timed loop feeds a pointer change
 * on some frames and steps the engine, which drives the components. Teardown runs after the loop
 * and is not timed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/TriggerListener2D.h"
#include "world/CameraNeighbours.h"
#include "world/IWorldColumn.h"
#include "world/WorldCameraRig.h"
#include "world/WorldLayers.h"

namespace {

// Answers with constants, so the camera rig meets the same world in each frame and timings do not
// depend on game data. The floor number is ignored: whichever floor is asked for, the answer is
// the same type and height.
class Column : public IWorldColumn {
public:
    bool HasFactory() const override { return true; }
    float GetTopFactoryY() const override { return 0.0f; }
    float GetBottomFactoryY() const override { return -60.0f; }
    FactoryType GetBottomFactoryType() const override { return FactoryType::Sale; }
    bool GetFloor(int, FactoryType& type, float& y) const override {
        type = FactoryType::Manufacture;
        y = 0.0f;
        return true;
    }
    bool GetTruckPosition(platform::Vector3& position) const override {
        position = {3.0f, -62.0f, 0.0f};
        return true;
    }
    platform::Transform* GetNewestProduct() const override { return nullptr; }
};

// Counts entries and does nothing else, which keeps the handler's own cost out of the measured
// trigger work.
class Reach : public platform::Component, public platform::TriggerListener2D {
public:
    int heard = 0;
    void OnTriggerEnter2D(platform::Collider2D*) override { ++heard; }
};

class Rider : public platform::Component {
public:
    float speed = 1.5f;

protected:
    void Update() override {
        platform::Vector3 p = transform()->position();
        // The step is fixed and does not follow the engine's frame time: 1.5 * 0.016 moves 0.024
        // units per update. Crossing from -4 to 4 takes about 333 updates, and the wrap then
        // starts it again, so riders keep moving through the areas however long the run lasts.
        p.x += speed * 0.016f;
        if (p.x > 4.0f) p.x = -4.0f;
        transform()->position(p);
    }
};

// One frame of a full column's camera and input side: the camera rig with its truck watch, the input manager,
// and (argument 1) 40 staff reaches (trigger areas), 60 products riding through them and 60 tappable unit
// colliders, with the pointer pressed and released over the column every few frames. Argument 0: the rig alone.
void BM_WorldCameraAndInputFrame(benchmark::State& state) {
    auto engine = std::make_unique<platform::Engine>();
    CameraNeighbours::column(std::make_shared<Column>());
    WorldCameraRig::Build();
    const int scale = static_cast<int>(state.range(0));
    for (int i = 0; i < 40 * scale; ++i) {
        platform::GameObject* go = platform::GameObject::Create("Reach");
        // Four areas to a row at x = -3, -1, 1 and 3, with rows 1.5 apart going down. For example,
        // i = 5 lands at x = -1, y = -1.5.
        go->transform()->position({static_cast<float>(i % 4) * 2.0f - 3.0f, -1.5f * static_cast<float>(i / 4), 0.0f});
        auto* area = go->AddComponent<platform::CircleCollider2D>();
        area->isTrigger(true);
        go->AddComponent<Reach>();
    }
    for (int i = 0; i < 60 * scale; ++i) {
        platform::GameObject* go = platform::GameObject::Create("Product");
        go->transform()->position({static_cast<float>(i % 8) - 4.0f, -1.0f * static_cast<float>(i / 6), 0.0f});
        go->AddComponent<platform::BoxCollider2D>()->size({0.3f, 0.3f});
        go->AddComponent<Rider>();
    }
    for (int i = 0; i < 60 * scale; ++i) {
        platform::GameObject* go = platform::GameObject::Create("Unit");
        go->layer(WorldLayers::Clickable);
        go->transform()->position({0.0f, -1.0f * static_cast<float>(i), 1.0f});
        go->AddComponent<platform::BoxCollider2D>()->size({2.0f, 1.0f});
    }
    // Runs a few frames untimed, so first-frame work of the new objects stays out of the
    // measurement.
    engine->StepFrames(3, 1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        // The button state changes on every eighth frame: false at frame 8, true at 16, false at
        // 24. Each press is therefore held for eight frames.
        if (++frame % 8 == 0) platform::Input::FeedPointerButton(0, frame % 16 == 0, {540.0f, 900.0f});
        engine->StepFrame(1.0 / 60);
    }
    // The engine is held by pointer so that it can be destroyed here, before the registries are
    // reset; a plain local would outlive both resets.
    engine.reset();
    Tessary::SingletonRegistry::ResetAll();
    platform::StaticRegistries::ResetAll();
}
BENCHMARK(BM_WorldCameraAndInputFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
