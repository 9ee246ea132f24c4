#pragma once

#include "rules/IUnlockWorldLevels.h"
#include "world/IWorldUnlocks.h"

// The factory rules' and the world's door to the UnlockManager: which contents are open, the pachinko board's
// unlock, and the world level at which a content opens. Locked and level 0 while no manager can be had.
class UnlockReads : public IUnlockWorldLevels, public IWorldUnlocks {
public:
    int GetUnlockWorldLevel(UnlockType type) const override;
    bool IsUnlock(UnlockType type) const override;
    UnlockType GetPachinkoType(WorldType worldType) const override;
};
