/*
 * Blends weighted targets into one goal and eases the object towards it once a frame. Timed
 * additions, changes and removals only rewrite a target's influence ramp; LateUpdate advances the
 * ramps, drops dead or faded targets, then computes the goal and moves. The boundary clamp is
 * applied to the goal and again to the position finally written.
 */
#include "platform/render/FollowCamera2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBoundaries2D.h"

namespace platform {
namespace {

// A duration of 0 counts as finished, which also avoids the division; the cap at 1 holds a ramp at
// its end value however long it has run.
float Progress(float elapsed, float duration) { return duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f; }

// The exponential makes easing towards a still goal independent of the frame rate: two steps of dt
// leave the same share of the gap as one step of 2 * dt. With dt equal to smoothness, about 63% of
// the gap is covered.
float Follow(float from, float to, float dt, float smoothness) {
    if (smoothness <= 0.0f) return to;
    return from + (to - from) * (1.0f - std::exp(-dt / smoothness));
}

}  // namespace

float FollowCamera2D::Target::H() const { return fromH + (toH - fromH) * Progress(elapsed, duration); }
float FollowCamera2D::Target::V() const { return fromV + (toV - fromV) * Progress(elapsed, duration); }

FollowCamera2D::Target* FollowCamera2D::Find(const Transform* target) {
    for (Target& t : targets_) {
        // Without the check on target, a null argument would match an entry whose weak reference
        // reads null.
        if (t.transform.get() == target && target) return &t;
    }
    return nullptr;
}

void FollowCamera2D::Retarget(Target& t, float h, float v, float duration) {
    // The present values must be read before the other fields change, because H() and V() are
    // computed from them. A ramp from 0 to 1 that is redirected halfway therefore starts again
    // from 0.5 and does not jump.
    t.fromH = t.H();
    t.fromV = t.V();
    t.toH = h;
    t.toV = v;
    t.duration = std::max(0.0f, duration);
    t.elapsed = 0.0f;
}

void FollowCamera2D::AddCameraTarget(Transform* target, float horizontalInfluence, float verticalInfluence,
                                     float duration) {
    if (!target) return;
    if (Target* t = Find(target)) {
        // Adding a target that is fading out cancels its removal, and it ramps on from the
        // influence it has left.
        t->removing = false;
        Retarget(*t, horizontalInfluence, verticalInfluence, duration);
        return;
    }
    Target t;
    t.transform = target;
    t.fromH = duration > 0.0f ? 0.0f : horizontalInfluence;
    t.fromV = duration > 0.0f ? 0.0f : verticalInfluence;
    t.toH = horizontalInfluence;
    t.toV = verticalInfluence;
    t.duration = std::max(0.0f, duration);
    targets_.push_back(t);
}

void FollowCamera2D::RemoveCameraTarget(Transform* target, float duration) {
    Target* t = Find(target);
    if (!t) return;
    if (duration <= 0.0f) {
        std::erase_if(targets_, [target](const Target& x) { return x.transform.get() == target; });
        return;
    }
    Retarget(*t, 0.0f, 0.0f, duration);
    t->removing = true;
}

void FollowCamera2D::AdjustCameraTargetInfluence(Transform* target, float horizontalInfluence, float verticalInfluence,
                                                 float duration) {
    if (Target* t = Find(target)) Retarget(*t, horizontalInfluence, verticalInfluence, duration);
}

void FollowCamera2D::RemoveAllCameraTargets(float duration) {
    if (duration <= 0.0f) {
        targets_.clear();
        return;
    }
    for (Target& t : targets_) {
        Retarget(t, 0.0f, 0.0f, duration);
        t.removing = true;
    }
}

bool FollowCamera2D::HasCameraTarget(const Transform* target) const {
    // A fading target no longer counts here, though it still pulls on the goal until its ramp
    // ends.
    return std::any_of(targets_.begin(), targets_.end(),
                       [target](const Target& t) { return target && t.transform.get() == target && !t.removing; });
}

size_t FollowCamera2D::cameraTargetCount() const {
    return static_cast<size_t>(
        std::count_if(targets_.begin(), targets_.end(), [](const Target& t) { return t.transform && !t.removing; }));
}

Vector3 FollowCamera2D::Clamped(Vector3 position) const {
    const auto* bounds = GetComponent<CameraBoundaries2D>();
    const auto* camera = GetComponent<Camera>();
    if (!bounds || !camera) return position;
    // The orthographic size is half the view's height, so 5 with an aspect of 1.6 gives half
    // extents of 8 by 5.
    const float halfHeight = camera->orthographicSize();
    return bounds->Clamp(position, halfHeight * camera->aspect(), halfHeight);
}

Vector3 FollowCamera2D::GoalPosition() const {
    Vector3 goal = transform()->position();
    float sumH = 0, sumV = 0, x = 0, y = 0;
    for (const Target& t : targets_) {
        const Transform* tr = t.transform.get();
        if (!tr) continue;
        const Vector3 p = tr->position();
        const float h = t.H(), v = t.V();
        x += p.x * h;
        y += p.y * v;
        sumH += h;
        sumV += v;
    }
    // Targets at x = 0 and x = 6 with influences 1 and 0.5 give 3 / 1.5 = 2. Because of the
    // division a lone target is the middle at any positive influence; fading it in or out shifts
    // the goal only relative to other targets.
    if (sumH > 0.0f) goal.x = x / sumH + offset.x;
    if (sumV > 0.0f) goal.y = y / sumV + offset.y;
    return Clamped(goal);
}

void FollowCamera2D::CenterOnTargets() {
    Vector3 p = transform()->position();
    const Vector3 goal = GoalPosition();
    if (followHorizontal) p.x = goal.x;
    if (followVertical) p.y = goal.y;
    // An axis that is not followed keeps its old coordinate, which the goal's clamp never covered,
    // so the combined position is clamped here.
    transform()->position(Clamped(p));
}

void FollowCamera2D::LateUpdate() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Target& t : targets_) t.elapsed += dt;
    // Runs after the ramps advance, so a fading target leaves in the frame its ramp ends, before
    // the goal is computed. Targets whose transform is gone leave without a fade.
    std::erase_if(targets_, [](const Target& t) {
        return !t.transform || (t.removing && Progress(t.elapsed, t.duration) >= 1.0f);
    });
    const Vector3 goal = GoalPosition();
    Vector3 p = transform()->position();
    if (followHorizontal) p.x = Follow(p.x, goal.x, dt, horizontalSmoothness);
    if (followVertical) p.y = Follow(p.y, goal.y, dt, verticalSmoothness);
    transform()->position(Clamped(p));
}

}  // namespace platform
