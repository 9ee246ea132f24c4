#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

struct State {
    uint64_t serial = 0;
    WeakRef<Button> pressed;
    std::vector<Component*> found;  // kept between calls, so a warm frame allocates nothing
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> hits;
};

State& S() {
    static State s;
    return s;
}

bool Holds(const Graphic& graphic, Vector2 screenPoint) {
    const auto* rt = dynamic_cast<const RectTransform*>(graphic.transform());
    if (!rt) return false;
    const Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const Rect r = rt->rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace

void EventSystem::GraphicsInOrder(const Canvas& canvas, std::vector<Graphic*>& out) {
    Transform& root = *canvas.transform();
    root.Walk([&](Transform& t) {
        GameObject* go = t.gameObject();
        if (!go->activeInHierarchy()) return false;
        if (&t != &root && go->GetComponent<Canvas>()) return false;
        go->GetComponents<Graphic>(out);
        return true;
    });
}

namespace {

Button* ButtonOf(Graphic* graphic) {
    if (!graphic) return nullptr;
    Button* button = graphic->GetComponentInParent<Button>();
    return button && button->isActiveAndEnabled() && button->interactable() ? button : nullptr;
}

}  // namespace

void EventSystem::Attach() {
    State& s = S();
    Engine& engine = Engine::Get();
    if (s.serial == engine.serial()) return;
    s.serial = engine.serial();
    s.pressed = {};
    (void)engine.AddFrameSystem(FrameStage::Input, "EventSystem", &EventSystem::Step);
}

void EventSystem::CanvasesInOrder(std::vector<Canvas*>& out) {
    State& s = S();
    out.clear();
    s.found.clear();
    Engine::Get().FindAllComponents([](const Component* c) { return dynamic_cast<const Canvas*>(c) != nullptr; }, false,
                                    s.found);
    for (Component* c : s.found) {
        auto* canvas = static_cast<Canvas*>(c);
        if (canvas->enabled()) out.push_back(canvas);
    }
    // Canvases of one layer and order keep their creation order (insertion sort: few canvases, no allocation).
    const auto before = [](const Canvas* a, const Canvas* b) {
        const int la = SortingLayer::GetLayerValueFromName(a->sortingLayerName());
        const int lb = SortingLayer::GetLayerValueFromName(b->sortingLayerName());
        return la != lb ? la < lb : a->sortingOrder() < b->sortingOrder();
    };
    for (size_t i = 1; i < out.size(); ++i) {
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits) {
    hits.clear();
    State& s = S();
    std::vector<Canvas*>& canvases = s.canvases;
    CanvasesInOrder(canvases);
    std::vector<Graphic*> drawn;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->FitScreen();
        // A world-space canvas is met where the pointer's ray through its camera reaches the world.
        Vector2 point = screenPoint;
        if ((*it)->renderMode() == Canvas::RenderMode::WorldSpace) {
            const Camera* camera = (*it)->pointerCamera();
            if (!camera) continue;
            const Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
            point = Vector2(world.x, world.y);
        }
        drawn.clear();
        GraphicsInOrder(**it, drawn);
        for (auto g = drawn.rbegin(); g != drawn.rend(); ++g) {
            if ((*g)->isActiveAndEnabled() && (*g)->raycastTarget() && Holds(**g, point)) hits.push_back(*g);
        }
    }
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<Graphic*>& hits = S().hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

bool EventSystem::IsPointerOverUI() {
    const Vector3 p = Input::mousePosition();
    return IsPointerOverUI(Vector2(p.x, p.y));
}

Button* EventSystem::pressedButton() { return S().pressed.get(); }

void EventSystem::Step() {
    State& s = S();
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (!down && !up) return;
    const Vector3 p = Input::mousePosition();
    Button* under = ButtonOf(Raycast(Vector2(p.x, p.y)));
    if (down) {
        if (Button* old = s.pressed.get()) old->state(Button::State::Normal);
        s.pressed = WeakRef<Button>(under);
        if (under) under->state(Button::State::Pressed);
    }
    if (up) {
        Button* pressed = s.pressed.get();
        s.pressed = {};
        if (pressed) {
            pressed->state(Button::State::Normal);
            if (pressed == under) (void)pressed->Click();
        }
    }
}

}  // namespace platform
