/*
 * Polls the pointer each frame and splits a tap into two ray casts, one at the press and one at
 * the release. The press keeps the clickable it found in a weak reference; the release casts
 * afresh and looks for that same clickable among its hits. Both casts fill one shared hit buffer,
 * so each replaces the results of the one before.
 */
#include "world/InputManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "world/IClickable.h"

using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

IClickable* ClickableOf(const platform::Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponent<IClickable>() : nullptr;
}

}  // namespace

bool InputManager::IsOverInUI() const {
    const Vector3 p = Input::mousePosition();
    return IsPointerOverUIObject(Vector2(p.x, p.y));
}

bool InputManager::IsPointerOverUIObject(Vector2 touchPos) const {
    return platform::EventSystem::IsPointerOverUI(touchPos);
}

Vector3 InputManager::GetMouseClickPos() const {
    const platform::Camera* camera = mainCam.get();
    if (!camera) return Vector3::zero();
    const Vector3 p = Input::mousePosition();
    return camera->ScreenToWorldPointAtNearClip(Vector2(p.x, p.y));
}

Vector3 InputManager::GetCursorPos() const {
    const platform::Camera* camera = mainCam.get();
    if (!camera) return Vector3::zero();
    return GetMouseClickPos() - camera->transform()->position();
}

IClickable* InputManager::onEnterObject() const { return dynamic_cast<IClickable*>(_onEnterObject.get()); }

void InputManager::Update() {
    if (!mainCam) return;
    // Only a frame with a press or a release does anything, so the UI's hit test runs only then.
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (!down && !up) return;
    if (IsOverInUI()) return;
    // The press goes first, so a press and release seen in the same frame still make a click.
    if (down) HandlePress();
    if (up) HandleRelease();
}

void InputManager::Cast(std::vector<platform::RaycastHit2D>& hits) const {
    const Vector3 p = GetMouseClickPos();
    platform::Physics2D::RaycastAll(Vector2(p.x, p.y), hits, layers);
}

void InputManager::HandlePress() {
    Cast(hits_);
    for (const platform::RaycastHit2D& hit : hits_) {
        IClickable* clickable = ClickableOf(hit.collider);
        if (!clickable) continue;
        // The weak reference tracks a component, so the interface is cast across to it here and
        // back in onEnterObject, which answers null once the component is gone.
        _onEnterObject = dynamic_cast<platform::Component*>(clickable);
        clickable->OnTouchEnter(Vector3(hit.point.x, hit.point.y, 0.0f));
        return;
    }
}

void InputManager::HandleRelease() {
    IClickable* pressed = onEnterObject();
    if (!pressed) return;
    Cast(hits_);
    // Cleared before OnClick runs, so the handler sees no pending press, and a release that misses
    // ends the press too.
    _onEnterObject = {};
    // Every hit is compared, so the pressed object still gets its click with another clickable in
    // front of it.
    for (const platform::RaycastHit2D& hit : hits_) {
        if (ClickableOf(hit.collider) == pressed) {
            pressed->OnClick(Vector3(hit.point.x, hit.point.y, 0.0f));
            return;
        }
    }
}
