#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class CloneMap;
class Coroutine;
class GameObject;
class Routine;
struct RoutineRun;
class Transform;

// Something attached to a scene object. Derived classes override the hooks they need; the engine calls them:
//   Awake      once, inside AddComponent when the object is active in the hierarchy, else when it first becomes so
//   OnEnable   after Awake and whenever the component or its object becomes enabled and active again
//   Start      once, before the first Update (a component added during the update pass starts next frame)
//   Update / LateUpdate   every frame while enabled and active in the hierarchy
//   OnDisable  when it stops being enabled and active (also before OnDestroy)
//   OnDestroy  when destroyed, if Awake ran
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   application events, on active objects
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& name() const override;
    void name(std::string value) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The enabled flag gates the per-frame calls; turning it off does not end the component's routines.
    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // By-name messages to this object, or to it and its descendants (see MessageRegistry).
    void SendMessage(std::string_view method, const std::any& value = {}, bool requireReceiver = true) const;
    void BroadcastMessage(std::string_view method, const std::any& value = {}, bool requireReceiver = true) const;

    // Timed routines hosted here: they run at once up to their first wait and end when this object is
    // deactivated or destroyed (not when the component is merely disabled). Starting on an inactive object is
    // refused with a logged error and an empty handle.
    [[nodiscard]] Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& run);
    void StopCoroutine(const Routine& routine);
    void StopAllCoroutines();

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

protected:
    // A component that never takes per-frame calls (a transform, a data holder) passes false and stays off the
    // update list: no Start, Update or LateUpdate; the other hooks still run.
    explicit Component(bool receivesFrameCalls);
    // Copying a scene object copies the components whose type declares
    //     static constexpr bool COPYABLE = true;
    // with their copy constructors: settings and values come along, the copy gets its own identity and its own
    // lifecycle. Other components are left out of copies, with a logged error.
    Component(const Component& other);

    // After a whole hierarchy was copied, before any Awake of the copy: point fields that referred to objects
    // inside the original hierarchy at their copies (field = map.Map(field)).
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Object;
    friend class RoutineScheduler;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;  // set by AddComponent, which knows the concrete type
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet answered it
    bool receivesFrameCalls_ = true;
    bool pendingStart_ = false;
    bool ownDestroyRunning_ = false;  // Destroy(this component) is under way; it ends the lifetime itself
    size_t updateSlot_ = SIZE_MAX;    // index in the engine's update list
    size_t allSlot_ = SIZE_MAX;       // index in the engine's list of all components
    // The runs this component hosts (ended ones are dropped now and then), so that stopping them on a disable
    // or a destroy never looks at other hosts' routines.
    std::vector<std::weak_ptr<RoutineRun>> hostedRuns_;
    size_t hostedRunsPruneAt_ = 8;
};

namespace detail {
// Scene-wide search used by Object::FindObjectOfType; `test` tells whether a component is of the wanted type.
Component* FindFirstComponent(bool (*test)(const Component*), bool includeInactive);
void FindAllComponents(bool (*test)(const Component*), bool includeInactive, std::vector<Component*>& out);
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    return dynamic_cast<T*>(detail::FindFirstComponent(
        [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, includeInactive));
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Component*> found;
    detail::FindAllComponents([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, includeInactive,
                              found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

}  // namespace platform

// The component templates that reach into the scene object are defined with GameObject.
#include "platform/engine/GameObject.h"
