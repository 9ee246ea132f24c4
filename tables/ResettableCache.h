#pragma once

#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tables {

// A wrapper's caches derived from its table, dropped when the singletons reset so that the next use rebuilds them
// from the current data. One instance per cache type.
template <class Caches>
Caches& ResettableCache() {
    static Caches caches;
    ::Tessary::SingletonRegistry::Enrol(+[] { caches = Caches{}; });
    return caches;
}

}  // namespace Tables
