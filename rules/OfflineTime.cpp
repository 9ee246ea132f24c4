/*
 * Forwards the cap lookup to SubState::Offline, widening its int result.
 */
#include "rules/OfflineTime.h"

#include "rules/Offline.h"

int64_t OfflineTime::GetMaxOfflineTime(const std::string& worldKey) const {
    return SubState::Offline::GetMaxOfflineTime(worldKey);
}
