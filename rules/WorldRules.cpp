/*
 * Hands the world start's questions and its reward claim to Logic_World's static functions.
 */
#include "rules/WorldRules.h"

#include "rules/Logic_World.h"

bool WorldRules::IsRcvableWorldEnterReward(const std::string& worldKey) const {
    return Logic_World::IsRcvableWorldEnterReward(worldKey);
}

bool WorldRules::IsShowReview(const std::string& worldKey) const { return Logic_World::IsShowReview(worldKey); }

// The claim's result is dropped; callers learn nothing from it.
void WorldRules::ReceiveWorldEnterReward(const std::string& worldKey) {
    (void)Logic_World::ReceiveWorldEnterReward(worldKey);
}
