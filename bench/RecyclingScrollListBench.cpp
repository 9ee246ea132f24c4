#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCount.h"
#include "Tessary/Pool/Pool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

int cellsMade = 0;

// A manager row as the placement list shows one: a few labels set from its data index.
class BenchRow : public platform::RecyclingScrollCell {
public:
    void Awake() override { ++cellsMade; }
    platform::Label* name = nullptr;
};

// Cells from a pool, as the game's provider takes them from its slot pool.
class PoolProvider : public platform::IRecyclingCellProvider {
public:
    explicit PoolProvider(Tessary::Pool* pool) : pool_(pool) {}
    platform::RecyclingScrollCell* Take(const std::string& name, platform::Transform* parent) override {
        return pool_->Spawn<platform::RecyclingScrollCell>(name, parent);
    }
    void Give(platform::RecyclingScrollCell& cell) override { pool_->Despawn(&cell); }

private:
    Tessary::Pool* pool_;
};

class Managers : public platform::IRecyclingScrollDataSource {
public:
    int GetNumberOfCells(platform::RecyclingScrollList&) override { return 300; }
    float GetCellViewSize(platform::RecyclingScrollList&, int) override { return 320.0f; }
    platform::RecyclingScrollCell* GetCellView(platform::RecyclingScrollList& list, int dataIndex, int) override {
        auto* row = static_cast<BenchRow*>(list.GetCellView("BenchRow"));
        if (row != nullptr && row->name != nullptr) row->name->text(names[static_cast<size_t>(dataIndex) % 16]);
        return row;
    }
    std::string names[16] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"};
};

// 300 managers in the placement list's geometry (320 high rows, a 1100 high view), scrolled from end to end and
// back, one step a frame; the counters tell how many cell objects and allocations a warm frame costs.
void BM_RecyclingScrollListScroll(benchmark::State& state) {
    platform::Engine engine;
    platform::Prefab row("Bench/BenchRow", [](platform::GameObject& root) {
        auto* cell = root.AddComponent<BenchRow>();
        for (int i = 0; i < 4; ++i) {
            auto* label = platform::GameObject::CreateWith<platform::RectTransform>("Text", root.transform())
                              ->AddComponent<platform::Label>();
            if (i == 0) cell->name = label;
        }
    });
    auto* pool = platform::GameObject::Create("Pool_UISlot")->AddComponent<Tessary::Pool>();
    pool->AddSpawner(&row, 0);
    pool->Initialize();
    platform::GameObject* canvas = platform::GameObject::CreateWith<platform::RectTransform>("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* view = platform::GameObject::CreateWith<platform::RectTransform>("List", canvas->transform());
    static_cast<platform::RectTransform*>(view->transform())->sizeDelta({980, 1100});
    platform::GameObject* content =
        platform::GameObject::CreateWith<platform::RectTransform>("Content", view->transform());
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->content = static_cast<platform::RectTransform*>(content->transform());
    scroll->horizontal = false;
    auto* list = view->AddComponent<platform::RecyclingScrollList>();
    list->scrollRect = scroll;
    list->spacing = 10.0f;
    Managers source;
    list->dataSource = &source;
    list->cellProvider = std::make_shared<PoolProvider>(pool);
    list->ReloadData();

    const float end = list->ScrollSize();
    const float step = 97.0f;  // a brisk fling: several rows change every few frames
    float at = 0.0f;
    float direction = 1.0f;
    const auto frame = [&] {
        at += direction * step;
        if (at >= end || at <= 0.0f) direction = -direction;
        list->ScrollPosition(at < 0.0f ? 0.0f : (at > end ? end : at));
        engine.StepFrame();
    };
    // Warm: one pass end to end makes every cell the view ever needs.
    for (int i = 0; i < static_cast<int>(2.0f * end / step) + 2; ++i) frame();

    cellsMade = 0;
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state) frame();
    state.counters["cells_made_warm"] = static_cast<double>(cellsMade);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    list->OnExit();
}
BENCHMARK(BM_RecyclingScrollListScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
