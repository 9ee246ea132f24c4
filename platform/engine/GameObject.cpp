/*
 * Carries out the parts of a scene object that need the engine or the transform: switching it on
 * and off, taking in components, copying a tree and delivering messages. The object owns its
 * components, but their hooks are run by the engine, so state is recorded here first and then
 * handed to Engine::Get(). A copy is built from the same steps as a new object: create it, swap in
 * the transform, attach the components. Destroyed components stay listed for a while, so walks
 * over the list skip them.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Transform.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().CreateObject(std::move(name), parent);
}

// transform_ starts out null, so an object that has no transform yet reports no scene.
Scene* GameObject::scene() const { return transform_ ? transform_->scene_ : nullptr; }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || IsDestroyed()) return;
    // Stored before the parent check, so a child switched under an inactive parent keeps its own
    // setting even though no hook runs now.
    activeSelf_ = value;
    Engine& engine = Engine::Get();
    const Transform* parent = transform_->parent();
    const bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    if (!parentActive) return;  // nothing changes in the hierarchy below an inactive parent
    if (value) {
        engine.Activate(*this);
    } else {
        engine.Deactivate(*this);
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Stays valid after the move below, since the vector takes over the pointer and the component
    // itself does not move.
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (IsDestroyed()) {
        // Adding to a destroyed object: the component goes with it at the end of the frame, hook-less.
        c.EndLifetime();
        return;
    }
    Engine& engine = Engine::Get();
    engine.Register(c);
    // On an inactive object no creation hook runs here. On an active one Awake runs at once,
    // unless a deferral is open; then the object is only noted for EndDeferredAwake.
    if (activeInHierarchy_) {
        if (engine.deferredAwakeDepth_ > 0) {
            engine.NoteDeferred(*this);
        } else {
            engine.AwakeComponent(c);
        }
    }
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->TakeHierarchyFrom(*old);
    transform_ = replacement.get();
    // The old transform never took a call and nobody pointed at it yet: it can go at once.
    old->EndLifetime();
    Engine& engine = Engine::Get();
    // The engine has to let go of the old transform before components_[0] is overwritten below,
    // because that assignment deletes it.
    engine.ReleaseSlots(*old);
    engine.Register(*replacement);
    replacement->awoken_ = true;  // a transform has no hooks of its own
    components_[0] = std::move(replacement);
}

// Copies an object, then its children under the copy, so a parent exists before its children. Only
// the root is renamed: "Lamp" with a child "Bulb" gives "Lamp(Clone)" with "Bulb". The map pairs
// originals with copies, and copied lists the new components without the transforms.
GameObject* GameObject::CloneTree(const GameObject& original, Transform* parent, bool isRoot, CloneMap& map,
                                  std::vector<Component*>& copied) {
    Engine& engine = Engine::Get();
    GameObject* copy = engine.CreateObject(isRoot ? original.name_ + "(Clone)" : original.name_, parent);
    copy->layer_ = original.layer_;
    copy->tag_ = original.tag_;
    map.Add(&original, copy);

    // The transform first, by its own type (a rect transform stays one), keeping the local placement.
    if (original.transform_->cloner_) {
        std::unique_ptr<Component> t = original.transform_->cloner_(*original.transform_);
        // Ownership passes on only when the cast succeeds; otherwise t deletes the clone and the
        // copy keeps the transform it was created with.
        if (auto* asTransform = dynamic_cast<Transform*>(t.get())) {
            t.release();
            copy->ReplaceTransform(std::unique_ptr<Transform>(asTransform));
        }
    }
    // Mapped only after the swap, as an earlier entry would point to the deleted transform.
    map.Add(original.transform_, copy->transform_);

    for (const auto& c : original.components_) {
        if (c.get() == original.transform_ || c->IsDestroyed()) continue;
        std::unique_ptr<Component> clone = c->cloner_ ? c->cloner_(*c) : nullptr;
        if (!clone) {
            Debug::LogError(c->GetType().FullName() + " cannot be copied; the copy goes without it", original.name_);
            continue;
        }
        // Handed on so that the copy can be cloned in its turn.
        clone->cloner_ = c->cloner_;
        Component* raw = clone.get();
        copy->AttachComponent(std::move(clone));
        map.Add(c.get(), raw);
        copied.push_back(raw);
    }
    for (size_t i = 0; i < original.transform_->childCount(); ++i) {
        CloneTree(*original.transform_->GetChild(i)->gameObject(), copy->transform_, false, map, copied);
    }
    // Done last, when the components and children are already attached to the copy being switched
    // off.
    if (!original.activeSelf_) copy->SetActive(false);
    return copy;
}

size_t GameObject::componentCount() const {
    size_t n = 0;
    for (const auto& c : components_) {
        if (!c->IsDestroyed()) ++n;
    }
    return n;
}

// The index counts live components only: with a transform, a destroyed component and a third one,
// index 1 gives the third. Past the end the answer is null.
Component* GameObject::GetComponentAt(size_t index) const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (index == 0) return c.get();
        --index;
    }
    return nullptr;
}

bool GameObject::DeliverMessage(std::string_view method, const std::any& value) const {
    bool delivered = false;
    Engine& engine = Engine::Get();
    // Index loop: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.IsDestroyed()) continue;
        // A handler that throws is logged by Invoke and leaves delivered as it was, and the loop
        // goes on to the next component.
        engine.Invoke(c, method, [&] { delivered |= MessageRegistry::Deliver(c, method, value); });
    }
    return delivered;
}

void GameObject::SendMessage(std::string_view method, const std::any& value, bool requireReceiver) const {
    if (IsDestroyed()) return;
    const bool delivered = DeliverMessage(method, value);
    if (!delivered && requireReceiver) {
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver!", name_);
    }
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& value, bool requireReceiver) const {
    if (IsDestroyed() || !activeInHierarchy_) return;
    bool delivered = false;
    // Targets are gathered before any handler runs, since a handler may change the hierarchy. The
    // weak references let objects destroyed meanwhile be skipped, but one merely deactivated still
    // gets the message.
    std::vector<WeakRef<GameObject>> targets;
    transform_->Walk([&](Transform& t) {
        if (!t.gameObject()->activeInHierarchy()) return false;
        targets.emplace_back(t.gameObject());
        return true;
    });
    for (const auto& target : targets) {
        if (GameObject* go = target.get()) delivered |= go->DeliverMessage(method, value);
    }
    if (!delivered && requireReceiver) {
        Debug::LogError("BroadcastMessage " + std::string(method) + " has no receiver!", name_);
    }
}

size_t GameObject::childCount() const { return transform_->childCount(); }

GameObject* GameObject::childAt(size_t index) const { return transform_->GetChild(index)->gameObject(); }

GameObject* GameObject::parentObject() const {
    const Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Get().FindObjectByName(name); }

}  // namespace platform
