/*
 * Small edits to transforms and scene objects, mostly done by reading a whole value, changing one
 * part and writing it back through the setter. The transform edits first ask whether their target
 * is alive and otherwise do nothing, so callers get no sign that an edit was skipped. World and
 * local setters are separate because the two positions differ under a parent that is moved, turned
 * or scaled.
 */
#include "core/ExtentionMethodTransform.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ExtentionMethod {

using platform::Quaternion;
using platform::Vector3;

namespace {
bool Live(const platform::Transform* t) { return platform::IsAlive(t); }
}  // namespace

void SetX(platform::Transform* t, float x) {
    if (!Live(t)) return;
    Vector3 p = t->position();
    p.x = x;
    t->position(p);
}
void SetY(platform::Transform* t, float y) {
    if (!Live(t)) return;
    Vector3 p = t->position();
    p.y = y;
    t->position(p);
}
void SetZ(platform::Transform* t, float z) {
    if (!Live(t)) return;
    Vector3 p = t->position();
    p.z = z;
    t->position(p);
}
void SetLX(platform::Transform* t, float lx) {
    if (!Live(t)) return;
    Vector3 p = t->localPosition();
    p.x = lx;
    t->localPosition(p);
}
void SetLY(platform::Transform* t, float ly) {
    if (!Live(t)) return;
    Vector3 p = t->localPosition();
    p.y = ly;
    t->localPosition(p);
}
void SetLZ(platform::Transform* t, float lz) {
    if (!Live(t)) return;
    Vector3 p = t->localPosition();
    p.z = lz;
    t->localPosition(p);
}

void FlipScaleX(platform::Transform* t) {
    if (!Live(t)) return;
    Vector3 s = t->localScale();
    s.x = -s.x;
    t->localScale(s);
}

void SetScaleXMinusOne(platform::Transform* t) {
    if (!Live(t)) return;
    Vector3 s = t->localScale();
    s.x = -1.0f;
    t->localScale(s);
}

void SetEulerAnglesZ(platform::Transform* t, float z) {
    if (!Live(t)) return;
    const Vector3 e = t->eulerAngles();
    t->eulerAngles(Vector3(e.x, e.y, z));
}

void FlipRotation(platform::Transform* t) {
    if (!Live(t)) return;
    // This y is a quaternion component, not an angle. A half turn about y has y = 1 and goes back
    // to identity; identity has y = 0 and becomes the half turn, so repeated calls alternate
    // between the two.
    t->rotation(t->rotation().y > 0.0f ? Quaternion::identity() : Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

// There is no liveness test here or in the IsRight overloads that take transforms, so callers must
// pass live objects.
float GetDistanceX(const platform::Transform* t, float targetX) { return std::fabs(t->position().x - targetX); }

bool IsRight(const platform::Transform* self, const platform::Transform* target) {
    return target->position().x > self->position().x;
}

bool IsRight(const Vector3& self, const Vector3& target) { return target.x > self.x; }

void SetParentTm(platform::Transform* t, platform::Transform* parent) {
    if (!Live(t)) return;
    // Reparenting comes first: keeping the world placement rewrites the local values, which would
    // undo the resets below if they ran earlier.
    t->SetParent(parent, true);
    t->localPosition(Vector3::zero());
    t->localScale(Vector3::one());
    t->localRotation(Quaternion::identity());
}

void SetPosAndInit(platform::Transform* t, const Vector3& pos) {
    if (!Live(t)) return;
    t->position(pos);
    // Scale and rotation are reset relative to the parent, although the position is in world
    // space. Under a turned or scaled parent the object still appears turned or scaled.
    t->localScale(Vector3::one());
    t->localRotation(Quaternion::identity());
}

platform::Transform* FindInChild(platform::Transform* t, std::string_view name) {
    if (!Live(t)) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (size_t i = 0; i < t->childCount(); ++i) {
        // Each child's whole subtree is searched before the next child, so a deep match under an
        // early child wins over a direct child further on.
        if (platform::Transform* found = FindInChild(t->GetChild(i), name)) return found;
    }
    return nullptr;
}

void ExpandAnchorSize(platform::RectTransform* rt) {
    if (!Live(rt)) return;
    rt->anchorMin(platform::Vector2(0.0f, 0.0f));
    rt->anchorMax(platform::Vector2(1.0f, 1.0f));
    // The size is measured against the anchored area, so zero means exactly the parent's size once
    // the anchors are stretched.
    rt->sizeDelta(platform::Vector2(0.0f, 0.0f));
}

void DestroyLog(platform::GameObject* go) { platform::Object::Destroy(go); }

void SetActiveSelf(platform::GameObject* go, bool activeSelf) {
    // Compares the object's own flag, not whether it is active in the scene. An object that is on
    // but sits under an inactive parent is left alone when asked to turn on.
    if (platform::IsAlive(go) && go->activeSelf() != activeSelf) go->SetActive(activeSelf);
}

}  // namespace ExtentionMethod
