#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

// A manager component that a scene carries: access never searches for one nor makes one. It registers itself when
// created; a second one destroys its own scene object before OnAwake. A Persistent one outlives its scene from
// creation on; the other goes with its scene. Only the registered component empties the registration when it is
// destroyed.
template <typename T, bool Persistent>
class SingletonMonoPlaced : public platform::Component {
public:
    // The registered component, or none.
    static T* In() { return _instance.get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            Register(self);
            if constexpr (Persistent) platform::Object::DontDestroyOnLoad(gameObject());
            OnAwake();
        } else if (_instance.get() != self) {
            platform::Object::Destroy(gameObject());
        } else {
            OnAwake();
        }
    }

    virtual void OnAwake() {}

    // Teardown step: only the registered component empties the registration; a second one leaves it alone.
    void OnDestroy() override {
        if (_instance.get() == static_cast<T*>(this)) _instance.reset();
    }

private:
    static void Register(T* component) {
        _instance = component;
        static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ResetRegistration), true);
        (void)enrolled;
    }

    static void ResetRegistration() { _instance.reset(); }

    static inline platform::WeakRef<T> _instance;
};
