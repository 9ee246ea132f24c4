#pragma once

#include <vector>

#include "platform/engine/Vector2.h"

namespace platform {

class Button;
class Canvas;
class Component;
class GameObject;
class Graphic;

// The UI's share of the pointer. Hit tests look at the canvases front to back (the reverse of their drawing
// order) and, within one, at the elements last drawn first; a graphic answers when it is drawn (enabled, on an
// active object), is a raycast target, no canvas group above it stops raycasts, and its rectangle holds the point.
// At the input stage, once fed input took effect, the pointer's events go to the handlers (PointerHandlers.h)
// nearest the front hit: enter and exit as the hit changes, down, up, click (press and release on one target),
// select and deselect on a press, and drags once the held pointer moved past the drag threshold. A press on a
// button puts it in the pressed state, and a release over the same button clicks it when it is interactable (and
// no canvas group above it says otherwise). A target destroyed while pressed gets nothing more. A press or release
// that lands on UI is the UI's, and world input asks IsPointerOverUI to leave it alone.
class EventSystem {
public:
    // Adds the pointer step to the current engine once (canvases call it when they wake).
    static void Attach();

    // Every graphic under the screen point (logical pixels, origin bottom-left), the front one first.
    static void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits);
    // The front graphic under the point, or null.
    static Graphic* Raycast(Vector2 screenPoint);
    static bool IsPointerOverUI(Vector2 screenPoint);
    // Whether the pointer's current position is over a UI element.
    static bool IsPointerOverUI();

    // Canvases in drawing order (back to front): sorting layer, order in layer, creation.
    static void CanvasesInOrder(std::vector<Canvas*>& out);
    // The graphics of one canvas on active objects, in drawing order; a canvas nested inside is left to its own
    // turn. Appends to `out`.
    static void GraphicsInOrder(const Canvas& canvas, std::vector<Graphic*>& out);

    // The button a press went to and that waits for its release; null when none.
    static Button* pressedButton();

    // Pixels the held pointer moves before a drag begins.
    static float dragThreshold();
    static void dragThreshold(float pixels);
    // The component a press selected last; null when none.
    static Component* selected();

    // The nearest enabled component of kind T on the object or above it; null when none.
    template <class T>
    static T* HandlerOf(GameObject* object) {
        return dynamic_cast<T*>(FindHandler(object, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }

private:
    static Component* FindHandler(GameObject* object, bool (*matches)(Component*));
    static void Step();
};

}  // namespace platform
