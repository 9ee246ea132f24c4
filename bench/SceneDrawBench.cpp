// Drawing a main world with its HUD into the off-screen 1080 x 1920 picture with SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

// Counts the program's allocations, so a warm frame can show that it makes none.
namespace {
size_t allocations = 0;
size_t heapInUse = 0;
}
std::size_t AllocationCount() { return allocations; }
std::size_t HeapInUse() { return heapInUse; }
void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        heapInUse += ::malloc_usable_size(p);
        return p;
    }
    throw std::bad_alloc();
}
// GCC pairs the replaced new with the built-in one and warns about the free; the pair here is malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (p != nullptr) heapInUse -= ::malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

struct Looks {
    bool pictures = true;  // the manifests' emoji pictures, or the plain shapes drawn without the picture font
    std::vector<std::unique_ptr<platform::Sprite>> sprites;
    const platform::Sprite* Make(const char* name, float w, float h, Color color, platform::SpriteLook::Shape shape,
                                 const char* label = "", const char* emoji = nullptr, bool onShape = false) {
        auto s = std::make_unique<platform::Sprite>(name, nullptr, platform::Rect(0, 0, w, h));
        std::optional<platform::SpritePicture> picture;
        if (emoji && pictures) {
            picture.emplace();
            picture->emoji = emoji;
            picture->onShape = onShape;
        }
        s->look({shape, color, label, picture});
        sprites.push_back(std::move(s));
        return sprites.back().get();
    }
};

platform::SpriteRenderer* Put(const platform::Sprite* sprite, platform::Transform* parent, Vector3 at, int order,
                              const char* layer = "Default") {
    GameObject* go = GameObject::Create(sprite->name());
    go->transform()->SetParent(parent, false);
    go->transform()->localPosition(at);
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite(sprite);
    r->sortingOrder(order);
    r->sortingLayerName(layer);
    return r;
}

template <class T>
T* Element(platform::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<platform::RectTransform>("Element", parent);
    auto* rt = static_cast<platform::RectTransform*>(go->transform());
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->sizeDelta(size);
    rt->anchoredPosition(position);
    return go->AddComponent<T>();
}

// Twelve factory floors of a column (background, machine, belt, junk, scrap, products, staff, a manager) with
// the truck yard below; the camera shows about three floors. The HUD: top bar with currencies, a profit gauge,
// floor buttons with level labels, the bottom tab bar. Everything but floors, belts and bars shows its picture, as
// the manifests have them.
void BuildMainWorld(Looks& looks) {
    using Shape = platform::SpriteLook::Shape;
    platform::SortingLayer::SetLayers({"Background", "Default", "Unit", "Effect"});
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position(Vector3(0, 0, -10));
    cam->AddComponent<platform::Camera>()->orthographicSize(9.6f);

    const auto* floorBg = looks.Make("Floor_Bg", 1080, 600, Color(0.35f, 0.38f, 0.45f), Shape::Box);
    const auto* machine = looks.Make("Machine", 260, 240, Color(0.6f, 0.5f, 0.3f), Shape::Box, "Press", "⚙️", true);
    const auto* belt = looks.Make("Belt", 700, 40, Color(0.2f, 0.2f, 0.2f), Shape::Box);
    const auto* junk = looks.Make("Junk_Car", 180, 120, Color(0.3f, 0.5f, 0.9f), Shape::Box, "Car", "🚗");
    const auto* scrap = looks.Make("Scrap", 30, 30, Color(0.7f, 0.7f, 0.7f), Shape::Circle, "", "🔩");
    const auto* product = looks.Make("Product", 50, 50, Color(0.9f, 0.7f, 0.2f), Shape::Box, "", "🥤");
    const auto* staff = looks.Make("Staff", 60, 110, Color(0.2f, 0.8f, 0.4f), Shape::Circle, "", "🔨");
    const auto* manager = looks.Make("Manager", 80, 130, Color(0.9f, 0.3f, 0.5f), Shape::Circle, "Boss", "👷");
    const auto* truck = looks.Make("Truck", 320, 160, Color(0.8f, 0.2f, 0.2f), Shape::Box, "Truck", "🚚");
    const char* const currencies[3] = {"💵", "🪙", "💎"};

    GameObject* world = GameObject::Create("World");
    for (int f = 0; f < 12; ++f) {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetParent(world->transform(), false);
        floor->transform()->localPosition(Vector3(0, 6.0f - 6.0f * static_cast<float>(f), 0));
        platform::Transform* t = floor->transform();
        Put(floorBg, t, {}, 0, "Background");
        Put(machine, t, {-3.5f, 0.5f, 0}, 0);
        Put(belt, t, {1.0f, -1.5f, 0}, 1);
        Put(junk, t, {-3.5f, -1.8f, 0}, 0, "Unit");
        for (int i = 0; i < 12; ++i) Put(scrap, t, {-2.0f + 0.3f * static_cast<float>(i), -1.2f, 0}, 2, "Unit");
        for (int i = 0; i < 6; ++i) Put(product, t, {-1.5f + 1.0f * static_cast<float>(i), -1.2f, 0}, 3, "Unit");
        for (int i = 0; i < 3; ++i) Put(staff, t, {1.0f + 1.2f * static_cast<float>(i), 0.3f, 0}, 4, "Unit");
        Put(manager, t, {4.2f, 0.5f, 0}, 5, "Unit");
    }
    for (int i = 0; i < 3; ++i) Put(truck, world->transform(), {-3.0f + 3.0f * static_cast<float>(i), -70.0f, 0}, 0);

    GameObject* hud = GameObject::CreateWith<platform::RectTransform>("HUD");
    hud->AddComponent<platform::Canvas>()->sortingOrder(10);
    platform::Transform* h = hud->transform();
    Element<platform::Image>(h, {0.5f, 1.0f}, {0, -80}, {1080, 160})->color(Color(0.1f, 0.1f, 0.15f, 0.9f));
    for (int i = 0; i < 3; ++i) {
        const float x = -360.0f + 360.0f * static_cast<float>(i);
        Element<platform::Image>(h, {0.5f, 1.0f}, {x - 110, -80}, {60, 60})
            ->sprite(looks.Make("Icon_Currency", 128, 128, Color(1, 0.85f, 0.2f), Shape::Circle, "", currencies[i]));
        auto* amount = Element<platform::Label>(h, {0.5f, 1.0f}, {x + 20, -80}, {200, 60});
        amount->text(i == 0 ? "12.5aa" : i == 1 ? "3,400" : looks.pictures ? "💎 120" : "보석 120");
        amount->fontSize(40);
    }
    auto* gauge = Element<platform::Image>(h, {0.5f, 1.0f}, {0, -200}, {800, 30});
    gauge->type(platform::Image::Type::Filled);
    gauge->fillMethod(platform::Image::FillMethod::Horizontal);
    gauge->fillAmount(0.6f);
    gauge->color(Color(0.3f, 0.9f, 0.4f));
    for (int f = 0; f < 3; ++f) {
        auto* img =
            Element<platform::Image>(h, {1.0f, 0.5f}, {-120, 500.0f - 600.0f * static_cast<float>(f)}, {200, 90});
        img->color(Color(0.2f, 0.5f, 0.9f));
        img->gameObject()->AddComponent<platform::Button>()->targetGraphic(img);
        auto* level = Element<platform::Label>(img->transform(), {0.5f, 0.5f}, {0, 0}, {200, 90});
        level->text("Lv." + std::to_string(10 + f) + " 업그레이드");
        level->fontSize(30);
    }
    for (int i = 0; i < 5; ++i) {
        const float x = -432.0f + 216.0f * static_cast<float>(i);
        auto* tab = Element<platform::Image>(h, {0.5f, 0.0f}, {x, 90}, {200, 160});
        tab->color(Color(0.15f, 0.15f, 0.2f));
        tab->gameObject()->AddComponent<platform::Button>()->targetGraphic(tab);
        auto* name = Element<platform::Label>(tab->transform(), {0.5f, 0.5f}, {0, -50}, {200, 50});
        name->text(i == 0 ? "공장" : i == 1 ? "매니저" : i == 2 ? "Shop" : i == 3 ? "연구" : "Event");
        name->fontSize(32);
    }
}

void DrawMainWorldWithHud(benchmark::State& state, bool leaveOutCovered, bool pictures = true) {
    platform::Engine engine;
    std::string whyNot;
    auto picture = platform::SdlOffscreen::Create(1080, 1920, whyNot);
    if (!picture) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    platform::SdlSceneRenderer drawing(picture->renderer(), nullptr);
    drawing.leaveOutCovered(leaveOutCovered);
    Looks looks;
    looks.pictures = pictures;
    BuildMainWorld(looks);
    engine.StepFrame();
    for (int i = 0; i < 3; ++i) drawing.DrawFrame();  // warm: texts and pictures rasterised, lists grown
    (void)picture->Pixel(0, 0);
    const size_t before = allocations;
    for (auto _ : state) {
        drawing.DrawFrame();
        benchmark::DoNotOptimize(picture->Pixel(540, 960));  // the software renderer finishes the frame here
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    state.counters["shapes"] = drawing.drawnLastFrame();
}
void BM_DrawMainWorldWithHud(benchmark::State& state) { DrawMainWorldWithHud(state, true); }
BENCHMARK(BM_DrawMainWorldWithHud)->Unit(benchmark::kMillisecond);

// The same frame with every fill and shape drawn, even those painted over later: what leaving them out saves.
void BM_DrawMainWorldWithHudNothingLeftOut(benchmark::State& state) { DrawMainWorldWithHud(state, false); }
BENCHMARK(BM_DrawMainWorldWithHudNothingLeftOut)->Unit(benchmark::kMillisecond);

// The same frame with no pictures, every sprite its plain shape and name, as without the picture font: what the
// pictures cost.
void BM_DrawMainWorldWithHudShapesOnly(benchmark::State& state) { DrawMainWorldWithHud(state, true, false); }
BENCHMARK(BM_DrawMainWorldWithHudShapesOnly)->Unit(benchmark::kMillisecond);

// The floor under the figure above: a frame with nothing but the backdrop over the whole picture.
void BM_DrawEmptyScreen(benchmark::State& state) {
    platform::Engine engine;
    std::string whyNot;
    auto picture = platform::SdlOffscreen::Create(1080, 1920, whyNot);
    if (!picture) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    platform::SdlSceneRenderer drawing(picture->renderer(), nullptr);
    drawing.DrawFrame();
    for (auto _ : state) {
        drawing.DrawFrame();
        benchmark::DoNotOptimize(picture->Pixel(540, 960));
    }
}
BENCHMARK(BM_DrawEmptyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
