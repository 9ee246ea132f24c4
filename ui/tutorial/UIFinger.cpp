/*
 * Keeps a finger graphic on the tutorial target. Play looks for the target once; if it is not
 * there yet, the late pass searches each frame until it turns up, then only follows it. Once
 * found, a target that disappears is not searched for again, and the finger stays at its last
 * place.
 */
#include "ui/tutorial/UIFinger.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "rules/FocusObject.h"
#include "world/CameraManager.h"

void UIFinger::Play() {
    CountPopupsAtPlay();
    FocusObject* target = FindTarget(false);
    focusObject = target;
    seeking_ = target == nullptr;
    Follow();
}

void UIFinger::OnExit() {
    // With both cleared, a late pass after the exit neither searches nor moves the finger.
    focusObject = {};
    seeking_ = false;
    if (platform::RectTransform* r = rectFinger.get()) Uncover(r->gameObject());
    UITutorialModule::OnExit();
}

void UIFinger::MoveToWorld(const platform::Vector3& worldPos) {
    if (platform::RectTransform* r = rectFinger.get()) r->position(worldPos);
}

void UIFinger::MoveWorld(const platform::Vector3& worldPos) {
    const CameraManager* cameras = CameraManager::In();
    const platform::Camera* main = cameras != nullptr ? cameras->mainCam() : nullptr;
    if (main == nullptr) return;
    const platform::Vector3 screen = main->WorldToScreenPoint(worldPos);
    // The screen point's depth is dropped, because the finger lies flat on the overlay at z 0.
    MoveToWorld({screen.x, screen.y, 0.0f});
}

void UIFinger::LateUpdate() {
    if (seeking_) {
        if (FocusObject* target = FindTarget(false)) {
            focusObject = target;
            seeking_ = false;
        }
    }
    if (platform::RectTransform* r = rectFinger.get()) StayUnderNewPopups(r->gameObject());
    Follow();
}

void UIFinger::Follow() {
    // A world target's offset is in world units, added before the mapping.
    if (const FocusObject* target = focusObject.get()) MoveToWorld(OverlayPoint(*target, target->fingerOffset));
}
