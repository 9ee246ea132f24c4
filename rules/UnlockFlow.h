#pragma once

#include "rules/IUnlockFlow.h"

// The world start's door to the unlocks: the game's UnlockManager, reached when asked.
class UnlockFlow : public IUnlockFlow {
public:
    void UnlockAllPassed(const std::string& worldKey) override;
    // An empty routine while the manager cannot be reached (the application is quitting).
    platform::Routine UnlockDisplayCo(UnlockDisplayState state) override;
};
