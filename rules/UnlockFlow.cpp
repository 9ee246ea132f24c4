/*
 * Forwards the world start's unlock calls to the manager, looked up at each call, and does nothing
 * without one.
 */
#include "rules/UnlockFlow.h"

#include "rules/UnlockManager.h"

void UnlockFlow::UnlockAllPassed(const std::string& worldKey) {
    if (UnlockManager* unlocks = UnlockManager::In()) unlocks->UnlockAllPassed(worldKey);
}

platform::Routine UnlockFlow::UnlockDisplayCo(UnlockDisplayState state) {
    UnlockManager* unlocks = UnlockManager::In();
    return unlocks ? unlocks->UnlockDisplayCo(state) : platform::Routine();
}
