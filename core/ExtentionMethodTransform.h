#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace platform {
class RectTransform;
}

// The transform and scene-object operations of ExtentionMethod (see ExtentionMethod.h for the collections).
namespace ExtentionMethod {

// One coordinate of the world (Set*) or local (SetL*) position replaced.
void SetX(platform::Transform* t, float x);
void SetY(platform::Transform* t, float y);
void SetZ(platform::Transform* t, float z);
void SetLX(platform::Transform* t, float lx);
void SetLY(platform::Transform* t, float ly);
void SetLZ(platform::Transform* t, float lz);
// Mirrors left and right: the local scale's x negated.
void FlipScaleX(platform::Transform* t);
void SetScaleXMinusOne(platform::Transform* t);
// The world rotation becomes (current world x angle, current world y angle, z).
void SetEulerAnglesZ(platform::Transform* t, float z);
// No rotation when the world rotation's y part is above 0, else a half turn about y; any other tilt is dropped.
void FlipRotation(platform::Transform* t);
float GetDistanceX(const platform::Transform* t, float targetX);
bool IsRight(const platform::Transform* self, const platform::Transform* target);
bool IsRight(const platform::Vector3& self, const platform::Vector3& target);
// Under parent keeping the world placement during the move, then local origin, unit scale, no rotation.
void SetParentTm(platform::Transform* t, platform::Transform* parent);
// The same, then a new T added to the object (whether or not it has one).
template <class T>
T* SetParentTm(platform::Transform* t, platform::Transform* parent) {
    SetParentTm(t, parent);
    return t ? t->gameObject()->AddComponent<T>() : nullptr;
}
void SetPosAndInit(platform::Transform* t, const platform::Vector3& pos);
// Pre-order over the transform and all below it, the transform itself first; null when none is so named.
platform::Transform* FindInChild(platform::Transform* t, std::string_view name);
// Stretches the rectangle over its parent: anchors (0, 0) and (1, 1), no size offset.
void ExpandAnchorSize(platform::RectTransform* rt);

void DestroyLog(platform::GameObject* go);
// Sets the own active flag only when it differs.
void SetActiveSelf(platform::GameObject* go, bool activeSelf);
// The object's own T, else the first up through its ancestors; null when none.
template <class T>
T* GetSelfOrParentComponent(const platform::Component* component) {
    if (!platform::IsAlive(component)) return nullptr;
    for (const platform::Transform* t = component->transform(); t; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}
// The object's T, added when it has none.
template <class T>
T* GetSmartComponent(platform::GameObject* go) {
    if (!platform::IsAlive(go)) return nullptr;
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
}
template <class T>
T* GetSmartComponent(platform::Transform* t) {
    return platform::IsAlive(t) ? GetSmartComponent<T>(t->gameObject()) : nullptr;
}

}  // namespace ExtentionMethod
