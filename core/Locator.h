#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"

// The storage behind a neighbour locator (Owner, a class of static accessors): one Held value of the registered
// neighbours, made on first use, when Owner::Reset is enrolled with Tessary::SingletonRegistry so that ResetAll
// empties it. Owner::Reset calls Clear, after whatever else it empties.
template <class Owner, class Held>
class Locator {
public:
    static Held& held() {
        static Held value;
        static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&Owner::Reset), true);
        (void)enrolled;
        return value;
    }

    static void Clear() { held() = Held{}; }
};
