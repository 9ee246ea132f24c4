#pragma once

#include <vector>

#include "platform/engine/Vector2.h"

namespace platform {

class Button;
class Canvas;
class Graphic;

// The UI's share of the pointer. Hit tests look at the canvases front to back (the reverse of their drawing
// order) and, within one, at the elements last drawn first; a graphic answers when it is drawn (enabled, on an
// active object), is a raycast target and its rectangle holds the point. At the input stage, once fed input took
// effect, a press of touch 0 on a button puts it in the pressed state, and a release over the same button clicks
// it; a press or release that lands on UI is the UI's, and world input asks IsPointerOverUI to leave it alone.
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

private:
    static void Step();
};

}  // namespace platform
