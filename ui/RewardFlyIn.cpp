/*
 * Hands the reward to the manager's overload that looks up the reward's focus object as the
 * destination.
 */
#include "ui/RewardFlyIn.h"

#include "ui/RewardObjectManager.h"

void RewardFlyIn::Play(const platform::Vector3& startPos, const std::string& rewardKey,
                       const Tessary::BigNum& amount) {
    if (Tessary::RewardObjectManager* manager = Tessary::RewardObjectManager::In()) {
        manager->Play(startPos, rewardKey, amount);
    }
}
