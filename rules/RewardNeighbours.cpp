/*
 * Keeps the four reward neighbours in a single RewardHeld that HeldReward fetches from Locator, so
 * getters, setters and Reset work on the same holder. A setter takes shared ownership of its
 * value, while a getter lends a raw pointer that is null as long as nothing is registered.
 */
#include "rules/RewardNeighbours.h"

#include "core/Locator.h"
#include "flow/IRewardIncome.h"
#include "rules/IQuestBallBonus.h"
#include "rules/IQuestCompleteLog.h"
#include "rules/IRewardFlyIn.h"

namespace {

struct RewardHeld {
    std::shared_ptr<IRewardIncome> income;
    std::shared_ptr<IRewardFlyIn> flyIn;
    std::shared_ptr<IQuestBallBonus> questBallBonus;
    std::shared_ptr<IQuestCompleteLog> questLog;
};

RewardHeld& HeldReward() { return Locator<RewardNeighbours, RewardHeld>::held(); }

}  // namespace

// The caller owns nothing through this pointer: a later registration or Reset may drop the last
// owner, so fetch it anew for each use.
IRewardIncome* RewardNeighbours::income() { return HeldReward().income.get(); }
void RewardNeighbours::income(std::shared_ptr<IRewardIncome> value) { HeldReward().income = std::move(value); }
IRewardFlyIn* RewardNeighbours::flyIn() { return HeldReward().flyIn.get(); }
void RewardNeighbours::flyIn(std::shared_ptr<IRewardFlyIn> value) { HeldReward().flyIn = std::move(value); }
IQuestBallBonus* RewardNeighbours::questBallBonus() { return HeldReward().questBallBonus.get(); }
void RewardNeighbours::questBallBonus(std::shared_ptr<IQuestBallBonus> value) { HeldReward().questBallBonus = std::move(value); }
IQuestCompleteLog* RewardNeighbours::questLog() { return HeldReward().questLog.get(); }
void RewardNeighbours::questLog(std::shared_ptr<IQuestCompleteLog> value) { HeldReward().questLog = std::move(value); }

void RewardNeighbours::Reset() { Locator<RewardNeighbours, RewardHeld>::Clear(); }
