#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {

class CloneMap;
class Scene;
class Transform;

// A scene object: a name, an active flag, a layer, a tag, a transform (always its first component) and the
// components added to it. The engine owns it; game code holds raw pointers for the moment of a call and
// WeakRef<GameObject> for anything longer.
class GameObject final : public Object {
public:
    // Makes a new, active object as a root of the active scene (or under `parent`).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // As Create, with a transform of a derived class (a UI element's rect transform).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void name(std::string value) override { name_ = std::move(value); }

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating disables the enabled components of this object and its descendants, depth first, and ends
    // the routines they host; activating enables them again (Awake for those that never had it).
    void SetActive(bool value);

    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag_ == value; }

    // Constructs a T on this object; its Awake (and OnEnable) run before this returns when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Live components in the order they were added (the transform first).
    size_t componentCount() const;
    Component* GetComponentAt(size_t index) const;

    // Calls the named handler on every component of this object that has one (see MessageRegistry).
    // With requireReceiver, a message nobody handles is logged as an error.
    void SendMessage(std::string_view method, const std::any& value = {}, bool requireReceiver = true) const;
    // As SendMessage, over this object and its active descendants.
    void BroadcastMessage(std::string_view method, const std::any& value = {}, bool requireReceiver = true) const;

    // The first object of that name among the active objects of the loaded scenes; null when none.
    static GameObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Object;
    friend class Transform;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    static GameObject* CloneTree(const GameObject& original, Transform* parent, bool isRoot, CloneMap& map,
                                 std::vector<Component*>& copied);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    // Hierarchy steps for the templates above, which cannot see Transform from here.
    size_t childCount() const;
    GameObject* childAt(size_t index) const;
    GameObject* parentObject() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    bool DeliverMessage(std::string_view method, const std::any& value) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool deferredAwake_ = false;  // listed for the creation hooks still to run (a template or scene being built)
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // destroyed ones stay until the end of the frame
    size_t slot_ = 0;                                     // index in the engine's object list
};

// --- templates -------------------------------------------------------------------------------------------------

namespace detail {
// Only types that say so are copied: a copy constructor that compiles is not proof that copying makes sense.
template <class T>
concept CopyableComponent = requires {
    requires T::COPYABLE;
}
&&std::is_copy_constructible_v<T>;

template <class T>
std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (CopyableComponent<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    component->cloner_ = &detail::CloneAs<T>;
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name), parent);
    auto transform = std::make_unique<TTransform>();
    transform->cloner_ = &detail::CloneAs<TTransform>;
    go->ReplaceTransform(std::move(transform));
    return go;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (size_t i = 0, n = childCount(); i < n; ++i) {
        if (T* t = childAt(i)->template GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (size_t i = 0, n = childCount(); i < n; ++i) childAt(i)->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->parentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
T* Object::Instantiate(const GameObject& original, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace platform

// Most users of a scene object also walk its transform.
#include "platform/engine/Transform.h"
