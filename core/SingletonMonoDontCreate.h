#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

// A persistent component that its first scene must carry: access never searches nor makes one. It registers
// itself and becomes persistent when created; a second one destroys its own scene object before OnAwake.
template <typename T>
class SingletonMonoDontCreate : public platform::Component {
public:
    // The registered component, or none.
    static T* In() { return _instance.get(); }

protected:
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            Register(self);
            platform::Object::DontDestroyOnLoad(gameObject());
            OnAwake();
        } else if (_instance.get() != self) {
            platform::Object::Destroy(gameObject());
        } else {
            OnAwake();
        }
    }

    virtual void OnAwake() {}

    // Quit step: nothing here; derived classes extend it.
    void OnApplicationQuit() override {}

private:
    static void Register(T* component) {
        _instance = component;
        static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ResetRegistration), true);
        (void)enrolled;
    }

    static void ResetRegistration() { _instance.reset(); }

    static inline platform::WeakRef<T> _instance;
};
