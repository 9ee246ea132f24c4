/*
 * Sums the rewards in a local box, then grants them with one ToUserData call.
 */
#include "rules/RewardBoxGrant.h"

#include "rules/RewardBox.h"

void RewardBoxGrant::Grant(const std::vector<RewardInfo>& rewards, Contents contents) {
    RewardBox box;
    box.Add(rewards);
    box.ToUserData(contents);
}
