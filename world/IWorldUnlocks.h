#pragma once

#include "tables/UnlockType.h"
#include "kinds/WorldType.h"

// What the world asks of the unlocks.
class IWorldUnlocks {
public:
    virtual ~IWorldUnlocks() = default;
    virtual bool IsUnlock(UnlockType type) const = 0;
    // The pachinko board's unlock of a world type.
    virtual UnlockType GetPachinkoType(WorldType worldType) const = 0;
};
