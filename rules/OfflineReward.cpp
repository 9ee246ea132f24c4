/*
 * Forwards both offline reward calls to SubState::Offline and keeps no state, so that class's
 * opened flag governs them.
 */
#include "rules/OfflineReward.h"

#include "rules/Offline.h"

bool OfflineReward::IsOfflineRewardRcvable(const std::string& worldKey) const {
    return SubState::Offline::IsOfflineRewardRcvable(worldKey);
}

void OfflineReward::PopOfflineReward(const std::string& worldKey, std::function<void()> onClose) {
    SubState::Offline::PopOfflineReward(worldKey, std::move(onClose));
}
