#pragma once

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"

// The game's plain-object singleton: made on first access, then initialised. The registration shares ownership
// with whoever copies the pointer, so a caller that kept the old instance across Destroy goes on using it.
// Tessary::SingletonRegistry::ResetAll empties the registration too, so each test starts without one.
template <typename T>
class SingletonPure {
public:
    virtual ~SingletonPure() = default;

    // The registered instance. A missing one is made with T's parameterless constructor and registered before
    // its Initialize runs, so Initialize may itself reach In.
    static const std::shared_ptr<T>& In() {
        if (!instance) {
            instance = std::make_shared<T>();
            Enrol();
            instance->Initialize();
        }
        return instance;
    }

    // Set-up of a new instance; nothing by default.
    virtual void Initialize() {}

    // Empties the registration; the next In makes and initialises a new object. When nobody else holds this one
    // it is released here, so an override does its own work first and calls this last.
    virtual void Destroy() { instance.reset(); }

protected:
    SingletonPure() = default;

private:
    static void ResetRegistration() { instance.reset(); }
    static void Enrol() {
        static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ResetRegistration), true);
        (void)enrolled;
    }

    static inline std::shared_ptr<T> instance;
};
