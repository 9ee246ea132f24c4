#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Type.h"
#include "platform/engine/WeakRef.h"

// As SingletonMono for access, but a component registers only through In: its creation step merely calls
// OnAwake, and a second component stays alive and unregistered. Only an object that In made is persistent.
template <typename T>
class SingletonMonoN : public platform::Component {
public:
    static T* In() {
        if (!_instance) {
            if (QuittingNow()) return nullptr;
            Register(platform::Object::FindObjectOfType<T>());
            if (!_instance) {
                platform::GameObject* object = platform::GameObject::Create(platform::TypeName<T>());
                Register(object->AddComponent<T>());
                platform::Object::DontDestroyOnLoad(object);
            }
        }
        return _instance.get();
    }

    // About the registration; it hides the engine's per-object test, which callers reach as platform::IsAlive.
    static bool IsDestroyed() { return !_instance; }
    static bool HasInstance() { return !IsDestroyed(); }

protected:
    void Awake() final { OnAwake(); }

    virtual void OnAwake() {}

    // Quit step: from now on an absent instance stays absent.
    void OnApplicationQuit() override {
        _applicationIsQuitting = true;
        quitEngine = platform::Engine::Get().serial();
    }

private:
    // The quit belongs to the engine that announced it; a fresh engine (a new test) starts unquit.
    static bool QuittingNow() { return _applicationIsQuitting && quitEngine == platform::Engine::Get().serial(); }

    static void Register(T* component) {
        _instance = component;
        static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ResetRegistration), true);
        (void)enrolled;
    }

    static void ResetRegistration() {
        _instance.reset();
        _applicationIsQuitting = false;
    }

    static inline platform::WeakRef<T> _instance;
    static inline bool _applicationIsQuitting = false;
    static inline uint64_t quitEngine = 0;
};
