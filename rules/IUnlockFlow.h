#pragma once

#include <string>

#include "platform/engine/Routine.h"
#include "tables/UnlockDisplayState.h"

// The unlocks as a world's start-up reaches them. The rules layer's UnlockManager implements it.
class IUnlockFlow {
public:
    virtual ~IUnlockFlow() = default;
    // Unlocks, and applies, every still-locked unlock of a world below the given one.
    virtual void UnlockAllPassed(const std::string& worldKey) = 0;
    // Presents the pending unlocks of that moment; the routine ends once they are shown.
    virtual platform::Routine UnlockDisplayCo(UnlockDisplayState state) = 0;
};
