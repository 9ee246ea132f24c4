/*
 * Pans and zooms a camera from pointer input, frame by frame. Awake caches the camera's transform,
 * so the camera has to be set before it; without either, Update does nothing. A press stores a
 * world point, holding the button moves the camera by the difference between that point and the
 * pointer, and a pinch or the wheel changes the orthographic size.
 */
#include "world/PanZoom.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

Vector3 PointerWorld(const platform::Camera& camera) { return camera.ScreenToWorldPoint(Input::mousePosition()); }

}  // namespace

void PanZoom::Awake() {
    if (platform::Camera* camera = mainCam_.get()) cTrf = camera->transform();
}

void PanZoom::zoom(float increment) {
    if (platform::Camera* camera = mainCam_.get()) {
        // A positive increment shrinks the size and so zooms in: with the limits 1 and 8, a size
        // of 5 and an increment of 1 give 4, while 1.2 and 0.5 stop at 1.
        camera->orthographicSize(std::clamp(camera->orthographicSize() - increment, zoomOutMin, zoomOutMax));
    }
}

// The limits bound the camera's own position, not the edges of its view, so a change of zoom does
// not move them.
void PanZoom::Clamp() {
    platform::Transform* t = cTrf.get();
    if (!t) return;
    Vector3 p = t->position();
    if (p.x < limitHorizontal_.x) p.x = limitHorizontal_.x;
    if (p.x > limitHorizontal_.y) p.x = limitHorizontal_.y;
    if (p.y < limitVertical_.x) p.y = limitVertical_.x;
    if (p.y > limitVertical_.y) p.y = limitVertical_.y;
    t->position(p);
}

void PanZoom::Update() {
    platform::Camera* camera = mainCam_.get();
    platform::Transform* t = cTrf.get();
    if (!camera || !t) return;
    if (Input::GetMouseButtonDown(0)) _touchStartPos = PointerWorld(*camera);
    const bool pinch = Input::touchCount() == 2;
    if (pinch) {
        if (useZoom_) {
            const platform::Touch a = Input::GetTouch(0);
            const platform::Touch b = Input::GetTouch(1);
            // Taking each touch's delta off its position gives the previous distance between the
            // fingers; growing from 200 to 250 makes an increment of 0.5.
            const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
            const float current = (a.position - b.position).magnitude();
            zoom((current - previous) * 0.01f);
        }
    } else if (Input::GetMouseButton(0)) {
        Vector3 delta = _touchStartPos - PointerWorld(*camera);
        if (!horizontal) delta.x = 0.0f;
        if (!vertical) delta.y = 0.0f;
        t->position(t->position() + delta * (platform::Time::deltaTime() * panSpeed * 100.0f));
        Clamp();
    }
    // The engine already shows a turning wheel as two pinching touches (zoomed above); its axis zooms only when
    // no pinch was seen, so one notch is not counted twice.
    if (useZoom_ && !pinch) zoom(Input::mouseScrollDelta().y);
}
