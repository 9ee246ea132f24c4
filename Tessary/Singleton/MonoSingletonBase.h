#pragma once

#include <string>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Type.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

// What the framework's four component singletons share; each picks whether a missing instance is created and
// whether the registered object survives scene loads. The registration is a weak handle, so a destroyed
// component reads as absent everywhere and the next access searches again.
template <typename T, bool WithCreate, bool DontDestroy>
class MonoSingletonBase : public platform::Component {
public:
    // The registered component; while there is none, the first of type T in the loaded scenes, and for the
    // creating kinds a new scene object "Singleton of <full type name>" carrying one.
    static T* Instance() {
        if (!InInstance) {
            Register(platform::Object::FindObjectOfType<T>());
            if constexpr (WithCreate) {
                if (!InInstance) Create();
            }
        }
        return InInstance.get();
    }

    // The creating kinds answer whether the registration is live, without searching; the others search.
    static bool IsValid() {
        if constexpr (WithCreate)
            return static_cast<bool>(InInstance);
        else
            return Instance() != nullptr;
    }

protected:
    // Creation step: the first component registers itself; a second stays alive and unregistered. The
    // persistent kinds then make the registered object persistent, again, even when the step runs for a second.
    void Awake() override {
        if (!InInstance) Register(static_cast<T*>(this));
        if constexpr (DontDestroy) {
            if (InInstance) platform::Object::DontDestroyOnLoad(InInstance->gameObject());
        }
    }

    // Teardown step: empties the registration, whichever component of type T goes.
    void OnDestroy() override { InInstance.reset(); }

    // Quit step of the persistent kinds: a later access searches (and creates) anew.
    void OnApplicationQuit() override {
        if constexpr (DontDestroy) InInstance.reset();
    }

private:
    static void Create() {
        platform::GameObject* object = platform::GameObject::Create("Singleton of " + platform::TypeName<T>());
        T* made = object->AddComponent<T>();
        // The creation step registered it already, unless creation hooks are being held back.
        Register(made);
        if constexpr (DontDestroy) platform::Object::DontDestroyOnLoad(object);
    }

    static void Register(T* component) {
        InInstance = component;
        static const bool enrolled = (SingletonRegistry::Enrol(&ResetRegistration), true);
        (void)enrolled;
    }

    static void ResetRegistration() { InInstance.reset(); }

    static inline platform::WeakRef<T> InInstance;
};

}  // namespace Tessary
