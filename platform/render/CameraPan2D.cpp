/*
 * Turns a one-finger drag into movement of a separate pan target, not of the camera itself. Awake
 * makes the target and OnDestroy removes it; between them Update follows the first touch from
 * press to release, moves the target within any boundaries on the same object, and tells the
 * listeners once per press that a pan has started.
 */
#include "platform/render/CameraPan2D.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBoundaries2D.h"
#include "platform/ui/EventSystem.h"

namespace platform {

Transform* CameraPan2D::panTarget() const { return panTarget_.get(); }

void CameraPan2D::Awake() {
    // A sibling of the camera, so whatever moves the camera's parent (a rig) moves the target with it.
    GameObject* target = GameObject::Create(std::string(PAN_TARGET_NAME));
    target->transform()->SetParent(transform()->parent(), false);
    const Vector3 here = transform()->localPosition();
    // Both share a parent, so the local position can be copied directly; only the depth is set to
    // 0.
    target->transform()->localPosition(Vector3(here.x, here.y, 0.0f));
    panTarget_ = target->transform();
}

void CameraPan2D::OnDestroy() {
    if (Transform* target = panTarget_.get()) Object::Destroy(target->gameObject());
}

uint64_t CameraPan2D::AddPanStarted(std::function<void()> listener) {
    const uint64_t id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void CameraPan2D::RemovePanStarted(uint64_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void CameraPan2D::Notify() {
    // The copy lets a listener add or remove listeners while being called.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
        if (!listener) continue;
        try {
            listener();
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("A pan-started listener on \"{}\" threw: {}", gameObject()->name(), e.what()));
        } catch (...) {
            Debug::LogError(fmt::format("A pan-started listener on \"{}\" threw", gameObject()->name()));
        }
    }
}

void CameraPan2D::Update() {
    Transform* target = panTarget_.get();
    const Camera* camera = GetComponent<Camera>();
    if (!allowPan || !target || !camera || Input::touchCount() >= 2) {
        // A second finger ends the drag for good: it resumes only with a new press, not when that
        // finger lifts.
        dragging_ = false;
        return;
    }
    if (Input::touchCount() == 0) {
        dragging_ = false;
        return;
    }
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        // A press that begins over the UI never becomes a drag, even if the finger later leaves
        // it.
        dragging_ = !EventSystem::IsPointerOverUI(touch.position);
        started_ = false;
        pressAt_ = lastAt_ = touch.position;
        return;
    }
    if (!dragging_) return;
    // Both points are converted with the camera as it stands now, so its own movement since the
    // last frame does not count as dragging.
    const Vector3 from = camera->ScreenToWorldPoint(Vector3(lastAt_.x, lastAt_.y, 0.0f));
    const Vector3 to = camera->ScreenToWorldPoint(Vector3(touch.position.x, touch.position.y, 0.0f));
    lastAt_ = touch.position;
    // Old minus new moves the target against the finger, so a camera following it makes the world
    // appear to move with the finger.
    Vector3 delta = (from - to) * dragSpeed;
    if (!panHorizontal) delta.x = 0.0f;
    if (!panVertical) delta.y = 0.0f;
    Vector3 p = target->position() + delta;
    if (const auto* bounds = GetComponent<CameraBoundaries2D>()) {
        const float halfHeight = camera->orthographicSize();
        p = bounds->Clamp(p, halfHeight * camera->aspect(), halfHeight);
    }
    target->position(p);
    if (touch.phase == TouchPhase::Ended) dragging_ = false;
    // The threshold, in screen distance from the press, only delays the notice; the target already
    // moves before it is reached.
    if (!started_ && (touch.position - pressAt_).magnitude() >= startThreshold) {
        started_ = true;
        Notify();
    }
}

}  // namespace platform
