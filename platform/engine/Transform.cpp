/*
 * Places an object relative to its parent and keeps the hierarchy links. A linked transform stands
 * in one sibling list, its parent's children_ or, without a parent, its scene's roots_, and the
 * methods that relink it must keep that list, parent_ and scene_ in step. Only local values are
 * stored: world values are worked out by walking up the parents on each read, so moving a parent
 * needs no update of its descendants.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

// An axis scaled to 0 cannot be undone; answering 0 keeps infinities and NaN out of the results.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

}  // namespace

// Transforms take no per-frame calls: they are placement and hierarchy only.
Transform::Transform() : Component(false) {}

// Copies the placement only; parent, children and scene are not taken from the source.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

// Puts this transform in the other's place in the tree. The other must still be linked, as its
// parent or scene supplies the sibling list, and any children already held here would be
// overwritten.
void Transform::TakeHierarchyFrom(Transform& other) {
    parent_ = other.parent_;
    children_ = std::move(other.children_);
    scene_ = other.scene_;
    for (Transform* child : children_) child->parent_ = this;
    std::vector<Transform*>& siblings = parent_ ? parent_->children_ : scene_->roots_;
    // Replacing in place keeps the sibling index, which erasing and appending would lose.
    std::replace(siblings.begin(), siblings.end(), &other, this);
    other.parent_ = nullptr;
    other.scene_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (IsDestroyed()) return;
    if (newParent && newParent->IsDestroyed()) {
        Debug::LogError("SetParent to a destroyed parent was refused", name());
        return;
    }
    // Returning here also keeps the sibling order; going on would move the object to the end.
    if (newParent == parent_) return;
    // IsChildOf counts the transform itself, so this also refuses an object as its own parent. A
    // cycle would make the upward walks endless.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent would make an object its own ancestor; refused", name());
        return;
    }
    // Read before relinking, because these are computed through the old parent_.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    Engine& engine = Engine::Get();
    std::vector<Transform*>& oldSiblings = parent_ ? parent_->children_ : scene_->roots_;
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());

    parent_ = newParent;
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* newScene = newParent ? newParent->scene_ : scene_;
    if (newParent) {
        newParent->children_.push_back(this);
    } else {
        newScene->roots_.push_back(this);
    }
    if (newScene != scene_) {
        // Each transform holds its own scene_, so a change of scene has to be carried through the
        // subtree.
        Walk([newScene](Transform& t) {
            t.scene_ = newScene;
            return true;
        });
    }

    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // Divides axis by axis: a world scale of 6 under a parent scale of 3 becomes 2 locally,
        // and under a parent scale of 0 becomes 0.
        localScale_ = {worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                       worldScale.z * SafeInverse(parentScale.z)};
    }
    engine.RefreshActiveInHierarchy(*gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

const Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

// Descends one name per round: "a/b" looks for "a" among the direct children, then "b" among the
// children of that one. The first of several equal names is taken with no return to the others,
// and an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_ && !scene_) return 0;  // destroyed
    const std::vector<Transform*>& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<size_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    if (IsDestroyed() || !scene_) return;
    std::vector<Transform*>& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the removal, so the index counts places in the shortened list: moving A to 2
    // in [A, B, C] leaves [B, C] and gives [B, C, A].
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

// Works from the back, so children [A, B, C] join the scene's roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::position(const Vector3& value) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation_;
    // Each ancestor multiplies from the left, so the outermost rotation applies last.
    for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

void Transform::rotation(const Quaternion& value) {
    // Normalised so that rounding in the product does not build up over repeated writes.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value).normalized();
}

// Multiplies scales per axis and ignores rotations, so it is only approximate under a rotated,
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_) {
        // Scale, then rotate, then move, level by level. Without rotation, 1 under scale 2 and
        // position 5 gives 7, and a parent with scale 3 and position 1 makes that 22.
        p = t->localRotation_ * Vector3::Scale(t->localScale_, p) + t->localPosition_;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The recursion undoes the outermost level first, then each step reverses TransformPoint: 22
    // becomes 7 in the parent and 1 here.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {unrotated.x * SafeInverse(localScale_.x), unrotated.y * SafeInverse(localScale_.y),
            unrotated.z * SafeInverse(localScale_.z)};
}

}  // namespace platform
