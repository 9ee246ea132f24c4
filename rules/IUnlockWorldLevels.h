#pragma once

#include "tables/UnlockType.h"

// The world level at which a content opens; the unlock manager answers it.
class IUnlockWorldLevels {
public:
    virtual ~IUnlockWorldLevels() = default;
    virtual int GetUnlockWorldLevel(UnlockType type) const = 0;
};
