#pragma once

#include "core/SingletonMono.h"

// Holds the two cached income calculators' dirty marks: after anything that changes production or income, both
// recompute on their next read.
class CachedDataManager : public SingletonMono<CachedDataManager> {
public:
    void SetDirty();
};
