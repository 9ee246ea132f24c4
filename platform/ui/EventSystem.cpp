/*
 * Turns the mouse state of a frame into events for UI components. Attach registers Step at the
 * input stage; Step takes the front graphic from Raycast, searches from its object upwards for the
 * component that handles each event, and remembers the targets of a press until the release. Hit
 * tests walk the drawing order from CanvasesInOrder and GraphicsInOrder backwards. All of it
 * shares one static state whose targets are weak references, so a component destroyed between two
 * events reads as null.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

struct EventsState {
    uint64_t serial = 0;
    // Kept apart from downTarget because buttons are driven directly through state() and Click(),
    // not through a handler interface.
    WeakRef<Button> pressed;
    // The targets of the pointer's events, each the component that takes them.
    WeakRef<Component> hovered;      // enter / exit
    WeakRef<Component> downTarget;   // down / up
    WeakRef<Component> clickTarget;  // click, when the release finds it again
    WeakRef<Component> dragTarget;
    WeakRef<Component> selected;
    bool pressing = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    float dragThreshold = 10.0f;
    std::vector<Component*> found;  // kept between calls, so a warm frame allocates nothing
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> hits;
};

EventsState& TheEvents() {
    static EventsState s;
    return s;
}

bool Holds(const Graphic& graphic, Vector2 screenPoint) {
    const auto* rt = dynamic_cast<const RectTransform*>(graphic.transform());
    if (!rt) return false;
    // A rectangle scaled to nothing is drawn at no size, and takes no press either (its inverse would map every
    // point onto it).
    const auto corners = rt->GetWorldCorners();
    const float area = (corners[2].x - corners[0].x) * (corners[2].y - corners[0].y);
    // The negated comparison also refuses a NaN area, and abs lets a rectangle mirrored on one
    // axis pass.
    if (!(std::abs(area) > 1e-6f)) return false;
    const Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const Rect r = rt->rect();
    // All four edges count as inside, so a point on the border between two neighbours hits both
    // and the drawing order decides.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

// What a mask hides is not there for the pointer either: a list row scrolled out of view takes no press.
bool InsideMasks(const Graphic& graphic, const Canvas& canvas, Vector2 point) {
    const Transform* stop = canvas.transform();
    for (const Transform* at = graphic.transform(); at != nullptr; at = at->parent()) {
        const RectMask2D* mask = at->gameObject()->GetComponent<RectMask2D>();
        if (mask != nullptr && mask->isActiveAndEnabled() && !mask->IsVisible(point.x, point.y)) return false;
        // The test comes after the mask check, so a mask on the canvas object itself still counts
        // while those above it do not.
        if (at == stop) break;
    }
    return true;
}

}  // namespace

void EventSystem::GraphicsInOrder(const Canvas& canvas, std::vector<Graphic*>& out) {
    Transform& root = *canvas.transform();
    root.Walk([&](Transform& t) {
        GameObject* go = t.gameObject();
        if (!go->activeInHierarchy()) return false;
        // A nested canvas is cut off here with its whole subtree; the root is exempt because it
        // carries the canvas being listed.
        if (&t != &root && go->GetComponent<Canvas>()) return false;
        go->GetComponents<Graphic>(out);
        return true;
    });
}

namespace {

// Only the one button found is judged: if it is disabled or not interactable the result is null,
// and no button further up is tried. FindHandler differs, as it passes over disabled components
// and goes on.
Button* ButtonOf(Graphic* graphic) {
    if (!graphic) return nullptr;
    Button* button = graphic->GetComponentInParent<Button>();
    return button && button->isActiveAndEnabled() && button->interactable() &&
                   CanvasGroup::InteractableAt(*button->gameObject())
               ? button
               : nullptr;
}

// Checks the target again at delivery, so a component disabled since the press gets no event. It
// also yields null when the component lacks this interface, such as a drag target that does not
// handle the drag's beginning.
template <class T>
T* As(const WeakRef<Component>& ref) {
    Component* c = ref.get();
    return c != nullptr && c->isActiveAndEnabled() ? dynamic_cast<T*>(c) : nullptr;
}

template <class T>
Component* AsComponent(T* handler) {
    return dynamic_cast<Component*>(handler);
}

}  // namespace

void EventSystem::Attach() {
    EventsState& s = TheEvents();
    Engine& engine = Engine::Get();
    // Repeated calls for the same engine stop here, so Step is registered once. A new engine drops
    // the old targets and press but keeps the drag threshold.
    if (s.serial == engine.serial()) return;
    s.serial = engine.serial();
    s.pressed = {};
    s.hovered = {};
    s.downTarget = {};
    s.clickTarget = {};
    s.dragTarget = {};
    s.selected = {};
    s.pressing = false;
    s.dragging = false;
    (void)engine.AddFrameSystem(FrameStage::Input, "EventSystem", &EventSystem::Step);
}

void EventSystem::CanvasesInOrder(std::vector<Canvas*>& out) {
    EventsState& s = TheEvents();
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
        // The order only decides within a layer: order 5 in a lower layer still comes before order
        // 0 in a higher one.
        return la != lb ? la < lb : a->sortingOrder() < b->sortingOrder();
    };
    for (size_t i = 1; i < out.size(); ++i) {
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits) {
    hits.clear();
    EventsState& s = TheEvents();
    std::vector<Canvas*>& canvases = s.canvases;
    CanvasesInOrder(canvases);
    std::vector<Graphic*> drawn;
    // Both loops run backwards over drawing order, which puts the front graphic at index 0, where
    // Raycast reads it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->FitScreen();
        // A world-space canvas is met where the pointer's ray through its camera reaches the world.
        Vector2 point = screenPoint;
        if ((*it)->renderMode() == Canvas::RenderMode::WorldSpace) {
            const Camera* camera = (*it)->pointerCamera();
            // A canvas whose camera is off is not on screen, so nothing of it can be met.
            if (!camera || !camera->isActiveAndEnabled()) continue;
            const Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
            point = Vector2(world.x, world.y);
        }
        // GraphicsInOrder appends, so without this the graphics of the previous canvas would be
        // tested again.
        drawn.clear();
        GraphicsInOrder(**it, drawn);
        for (auto g = drawn.rbegin(); g != drawn.rend(); ++g) {
            if ((*g)->isActiveAndEnabled() && (*g)->raycastTarget() &&
                CanvasGroup::BlocksRaycastsAt(*(*g)->gameObject()) && Holds(**g, point) &&
                InsideMasks(**g, **it, point))
                hits.push_back(*g);
        }
    }
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<Graphic*>& hits = TheEvents().hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

bool EventSystem::IsPointerOverUI() {
    const Vector3 p = Input::mousePosition();
    return IsPointerOverUI(Vector2(p.x, p.y));
}

Button* EventSystem::pressedButton() { return TheEvents().pressed.get(); }

float EventSystem::dragThreshold() { return TheEvents().dragThreshold; }

// Negative values become 0, and since a drag needs a distance above the threshold, 0 lets the
// smallest movement start one.
void EventSystem::dragThreshold(float pixels) { TheEvents().dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

Component* EventSystem::selected() { return TheEvents().selected.get(); }

// The nearest object wins, and on one object the component with the lowest index.
Component* EventSystem::FindHandler(GameObject* object, bool (*matches)(Component*)) {
    for (Transform* t = object != nullptr ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (c != nullptr && c->isActiveAndEnabled() && matches(c)) return c;
        }
    }
    return nullptr;
}

// The blocks run in a fixed order: hover, press, drag, release. A press and release reported in
// one frame pass through both blocks, so a quick tap still clicks.
void EventSystem::Step() {
    EventsState& s = TheEvents();
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    const Vector3 p3 = Input::mousePosition();
    const Vector2 p(p3.x, p3.y);
    const bool moved = !(p == s.lastPosition);
    if (!down && !up && !moved && !s.pressing) return;
    // With the button held and the pointer still there is no raycast and hit is null; the blocks
    // that use it run only on a press, a release or a movement.
    Graphic* hit = (down || up || moved) ? Raycast(p) : nullptr;
    GameObject* hitObject = hit != nullptr ? hit->gameObject() : nullptr;
    // Built before lastPosition is overwritten, since the movement is measured from it. The press
    // position is still the previous one here, and the press block replaces it.
    PointerEventData data{p, s.pressPosition, p - s.lastPosition};
    s.lastPosition = p;

    if (down || up || moved) {
        Component* enter = FindHandler(hitObject, [](Component* c) { return dynamic_cast<IPointerEnterHandler*>(c) != nullptr; });
        // Components are compared, not graphics, so moving between two children of one handler
        // sends neither exit nor enter. Only components that handle enter are tracked, so an exit
        // goes only to one of those.
        if (enter != s.hovered.get()) {
            if (auto* old = As<IPointerExitHandler>(s.hovered)) old->OnPointerExit(data);
            s.hovered = WeakRef<Component>(enter);
            if (auto* now = dynamic_cast<IPointerEnterHandler*>(enter)) now->OnPointerEnter(data);
        }
    }

    Button* under = ButtonOf(hit);
    if (down) {
        s.pressing = true;
        s.dragging = false;
        s.pressPosition = p;
        data.pressPosition = p;
        if (Button* old = s.pressed.get()) old->state(Button::State::Normal);
        s.pressed = WeakRef<Button>(under);
        if (under) under->state(Button::State::Pressed);
        // Each kind of event finds its own target, so a list row can take the click while a
        // scrolling parent takes the drag.
        s.downTarget = WeakRef<Component>(AsComponent(HandlerOf<IPointerDownHandler>(hitObject)));
        s.clickTarget = WeakRef<Component>(AsComponent(HandlerOf<IPointerClickHandler>(hitObject)));
        s.dragTarget = WeakRef<Component>(AsComponent(HandlerOf<IDragHandler>(hitObject)));
        Component* select = AsComponent(HandlerOf<ISelectHandler>(hitObject));
        // A press on nothing selectable gives null here, which deselects the current component.
        if (select != s.selected.get()) {
            if (auto* old = As<IDeselectHandler>(s.selected)) old->OnDeselect(data);
            s.selected = WeakRef<Component>(select);
            if (auto* now = dynamic_cast<ISelectHandler*>(select)) now->OnSelect(data);
        }
        if (auto* target = As<IPointerDownHandler>(s.downTarget)) target->OnPointerDown(data);
    }

    if (s.pressing && !down && moved) {
        // The distance is taken from the press position, not the last frame: at a threshold of 10,
        // steps of 4 pixels in one direction reach 4, 8 and 12, and the third starts the drag.
        // That frame sends both begin and drag.
        if (!s.dragging && (p - s.pressPosition).magnitude() > s.dragThreshold && s.dragTarget.get() != nullptr) {
            s.dragging = true;
            if (auto* begin = As<IBeginDragHandler>(s.dragTarget)) begin->OnBeginDrag(data);
        }
        if (s.dragging) {
            if (auto* drag = As<IDragHandler>(s.dragTarget)) drag->OnDrag(data);
        }
    }

    if (up) {
        Button* pressed = s.pressed.get();
        // Cleared before Click runs, so code called by the click already sees no pressed button.
        s.pressed = {};
        if (pressed) {
            pressed->state(Button::State::Normal);
            // ButtonOf is evaluated at the release, so a button that stopped being interactable
            // while held is not clicked.
            if (pressed == under) (void)pressed->Click();
        }
        // Goes to the component that took the press, wherever the pointer is now.
        if (auto* target = As<IPointerUpHandler>(s.downTarget)) target->OnPointerUp(data);
        // A click needs the release over the very target that took the press.
        Component* click = s.clickTarget.get();
        if (click != nullptr && click == AsComponent(HandlerOf<IPointerClickHandler>(hitObject)))
            if (auto* target = As<IPointerClickHandler>(s.clickTarget)) target->OnPointerClick(data);
        // The end of a drag is reported after up and click, and the targets are cleared only once
        // these handlers have run.
        if (s.dragging)
            if (auto* end = As<IEndDragHandler>(s.dragTarget)) end->OnEndDrag(data);
        s.pressing = false;
        s.dragging = false;
        s.downTarget = {};
        s.clickTarget = {};
        s.dragTarget = {};
    }
}

}  // namespace platform
