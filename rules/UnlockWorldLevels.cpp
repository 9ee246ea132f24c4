/*
 * Passes the level question to the manager, or answers 0 without one.
 */
#include "rules/UnlockWorldLevels.h"

#include "rules/UnlockManager.h"

int UnlockWorldLevels::GetUnlockWorldLevel(UnlockType type) const {
    UnlockManager* unlocks = UnlockManager::In();
    return unlocks ? unlocks->GetUnlockWorldLevel(type) : 0;
}
