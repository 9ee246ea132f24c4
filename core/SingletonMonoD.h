#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

// A scene-local manager component: never searched for nor made on access; the scene's component registers
// itself when it is created and goes with its scene. A second one destroys its own scene object.
template <typename T>
class SingletonMonoD : public platform::Component {
public:
    // The registered component, or none.
    static T* In() { return _instance.get(); }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            Register(self);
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
