#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Type.h"
#include "platform/engine/WeakRef.h"

// The game's persistent manager component: found in the loaded scenes or made on first access as a persistent
// scene object named after the type's full name. A second one destroys its own scene object before OnAwake.
// After the application's quit notification an absent instance is not made again.
template <typename T>
class SingletonMono : public platform::Component {
public:
    static T* In() {
        if (!instance) {
            if (QuittingNow()) return nullptr;
            Register(platform::Object::FindObjectOfType<T>());
            if (!instance) {
                platform::GameObject* object = platform::GameObject::Create(platform::TypeName<T>());
                Register(object->AddComponent<T>());
                platform::Object::DontDestroyOnLoad(object);
            }
        }
        return instance.get();
    }

    static bool HasInstance() { return static_cast<bool>(instance); }
    // About the registration; it hides the engine's per-object test, which callers reach as platform::IsAlive.
    static bool IsDestroyed() { return !instance; }

protected:
    // Creation step. A component that In found before its own creation step ran is already registered: it gets
    // its OnAwake but is not made persistent.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance) {
            Register(self);
            platform::Object::DontDestroyOnLoad(gameObject());
            OnAwake();
        } else if (instance.get() != self) {
            platform::Object::Destroy(gameObject());
        } else {
            OnAwake();
        }
    }

    // The derived class's own set-up, once registration and persistence are settled.
    virtual void OnAwake() {}

    // Quit step: from now on an absent instance stays absent. The flag is never cleared.
    void OnApplicationQuit() override {
        applicationIsQuitting = true;
        quitEngine = platform::Engine::Get().serial();
    }

private:
    // The quit belongs to the engine that announced it; a fresh engine (a new test) starts unquit.
    static bool QuittingNow() { return applicationIsQuitting && quitEngine == platform::Engine::Get().serial(); }

    static void Register(T* component) {
        instance = component;
        static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ResetRegistration), true);
        (void)enrolled;
    }

    static void ResetRegistration() {
        instance.reset();
        applicationIsQuitting = false;
    }

    static inline platform::WeakRef<T> instance;
    static inline bool applicationIsQuitting = false;
    static inline uint64_t quitEngine = 0;
};
