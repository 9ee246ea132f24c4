/*
 * Forwards the dynamic pet question to Logic_Reward, adding no state or check.
 */
#include "rules/RuleShopTableState.h"

#include "rules/Logic_Reward.h"

std::string RuleShopTableState::GetDynamicPetReward(const std::string& passKey, EventRewardType type) const {
    return Logic_Reward::GetDynamicPetReward(passKey, type);
}
