/*
 * Answers unlock questions through the manager, with locked and level 0 as the fallbacks.
 */
#include "rules/UnlockReads.h"

#include "rules/UnlockManager.h"

int UnlockReads::GetUnlockWorldLevel(UnlockType type) const {
    UnlockManager* unlocks = UnlockManager::In();
    return unlocks ? unlocks->GetUnlockWorldLevel(type) : 0;
}

bool UnlockReads::IsUnlock(UnlockType type) const {
    UnlockManager* unlocks = UnlockManager::In();
    return unlocks && unlocks->IsUnlock(type);
}

// The mapping is static, so it works even without a manager.
UnlockType UnlockReads::GetPachinkoType(WorldType worldType) const { return UnlockManager::GetPachinkoType(worldType); }
