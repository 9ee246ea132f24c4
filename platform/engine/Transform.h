#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace platform {

class Scene;

// Placement and hierarchy of a scene object: local position, rotation and scale relative to the parent, and the
// ordered children. World values are worked out from the chain of parents when asked; a non-uniform parent scale
// under rotation is approximated by scaling along the child's own axes, as such engines do.
class Transform : public Component {
public:
    static constexpr bool COPYABLE = true;
    Transform();
    // A copy has the same local placement and no place in any hierarchy yet.
    Transform(const Transform& other);
    ~Transform() override;

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Same as SetParent(parent, true).
    void parent(Transform* value) { SetParent(value, true); }
    // With worldPositionStays the world position, rotation and scale are kept; otherwise the local ones are.
    // A parent of null makes the object a root of its current scene. Cycles and destroyed parents are refused
    // with a logged error.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    const Transform* root() const;
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const;  // null when out of range
    // A direct child by name, or a path through children ("Panel/Button"); null when nothing matches.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // Index among the parent's children, or among the scene's roots for a root.
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Makes every child a root of this object's scene, keeping its world placement.
    void DetachChildren();

    // Visits this transform and its descendants depth first; returning false from `visit` skips a subtree.
    template <class F>
    void Walk(F&& visit);

    // --- placement ---
    const Vector3& localPosition() const { return localPosition_; }
    void localPosition(const Vector3& value) { localPosition_ = value; }
    const Quaternion& localRotation() const { return localRotation_; }
    void localRotation(const Quaternion& value) { localRotation_ = value.normalized(); }
    const Vector3& localScale() const { return localScale_; }
    void localScale(const Vector3& value) { localScale_ = value; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(const Vector3& deg) { localRotation_ = Quaternion::Euler(deg); }

    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& deg) { rotation(Quaternion::Euler(deg)); }
    // The world scale (product of the local scales up the chain).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // Local point to world point and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void Translate(const Vector3& delta) { position(position() + delta); }
    void Rotate(const Vector3& eulerDeg) { localRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }

private:
    friend class Engine;
    friend class GameObject;
    void TakeHierarchyFrom(Transform& other);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Scene* scene_ = nullptr;  // kept on every transform, so scene() is one read
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

template <class F>
void Transform::Walk(F&& visit) {
    if (!visit(*this)) return;
    // Index loop: a visit may add children; removals during a walk are the caller's business.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
}

}  // namespace platform
