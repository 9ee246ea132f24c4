#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tessary {

// A plain object that registers itself when it is constructed while no other is registered; access never makes
// one. The registration does not own the object: whoever constructed it does, and its destruction empties the
// registration, so Instance never answers an object that is gone.
template <typename T>
class SingletonDontCreate {
public:
    // The registered instance, or none.
    static T* Instance() { return static_cast<T*>(InInstance); }
    static bool IsValid() { return InInstance != nullptr; }

    // Empties the registration; the object itself is left to its owner.
    virtual void Clear() { InInstance = nullptr; }

    virtual ~SingletonDontCreate() {
        if (InInstance == this) InInstance = nullptr;
    }

    SingletonDontCreate(const SingletonDontCreate&) = delete;
    SingletonDontCreate& operator=(const SingletonDontCreate&) = delete;

protected:
    // A later construction leaves the first registration in place and is simply not registered.
    SingletonDontCreate() {
        if (InInstance == nullptr) {
            // Kept as the base: the T is only whole once its constructor has finished, and Instance casts then.
            InInstance = this;
            static const bool enrolled = (SingletonRegistry::Enrol(&ResetRegistration), true);
            (void)enrolled;
        }
    }

private:
    static void ResetRegistration() { InInstance = nullptr; }

    static inline SingletonDontCreate* InInstance = nullptr;
};

}  // namespace Tessary
