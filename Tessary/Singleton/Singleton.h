#pragma once

#include <memory>

#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tessary {

// A plain object made on first access and kept by its registration. The registration shares ownership with
// whoever copies the pointer, so a caller that kept the old instance across Clear goes on using it unchanged.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    // The registered instance, made with T's parameterless constructor when there is none. No hook runs after it.
    static const std::shared_ptr<T>& Instance() {
        if (!InInstance) {
            InInstance = std::make_shared<T>();
            Enrol();
        }
        return InInstance;
    }

    // Whether an instance is registered; nothing is made.
    static bool IsValid() { return InInstance != nullptr; }

    // Empties the registration; the next Instance makes a new object. When nobody else holds this one it is
    // released here, so an override does its own work first and calls this last.
    virtual void Clear() { InInstance.reset(); }

protected:
    Singleton() = default;

private:
    static void ResetRegistration() { InInstance.reset(); }
    static void Enrol() {
        static const bool enrolled = (SingletonRegistry::Enrol(&ResetRegistration), true);
        (void)enrolled;
    }

    static inline std::shared_ptr<T> InInstance;
};

}  // namespace Tessary
