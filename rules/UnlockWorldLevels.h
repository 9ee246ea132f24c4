#pragma once

#include "rules/IUnlockWorldLevels.h"

// The factory rules' door to the UnlockManager's world level at which a content opens; 0 while no manager can be
// had (after the quit notice).
class UnlockWorldLevels : public IUnlockWorldLevels {
public:
    int GetUnlockWorldLevel(UnlockType type) const override;
};
