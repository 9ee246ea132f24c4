#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Type.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class GameObject;
class Prefab;
struct Quaternion;
class Transform;
struct Vector3;

// What the engine owns and a game may point at: scene objects and components. Destroying one ends its lifetime
// at once, so every WeakRef to it reads as null; its memory goes at the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its scene object's.
    virtual const std::string& name() const = 0;
    virtual void name(std::string value) = 0;

    // Unique among the objects of one run, never reused.
    int64_t GetInstanceID() const { return instanceId_; }
    Type GetType() const { return Type::OfObject(*this); }

    bool IsDestroyed() const { return !lifetime_.IsAlive(); }
    const Lifetime& lifetime() const { return lifetime_; }

    // Destroys now (delay 0) or once `delay` seconds of game time have passed, at the end of that frame.
    // Null and already destroyed objects are ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    // Moves the object's root to the persistent scene, which no scene load replaces.
    static void DontDestroyOnLoad(Object* object);

    // Copies a template: "name(Clone)" under `parent`, or a root of the active scene when there is none.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Copies a live scene object and everything below it: the copy is named "name(Clone)", keeps the original's
    // active flags, layers, tags and local placement (world placement when `parent` is null: a root of the active
    // scene where the original stands), and its components' creation hooks run once the whole copy exists.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // As Instantiate, answering the template root's component of type T (null when it has none).
    template <class T>
    static T* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    // The first component of type T on an object active in the hierarchy, over all loaded scenes; disabled
    // components count. Creation order decides which is first.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    void EndLifetime() { lifetime_.End(); }

private:
    friend class Engine;
    Lifetime lifetime_;
    int64_t instanceId_;
    // Its destruction is under way (hooks running): a second destroy asked for meanwhile does nothing.
    bool destroying_ = false;
};

// True for a live object: null and destroyed objects read as false, as the game tests them.
inline bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

}  // namespace platform
