#include "rules/RewardNeighbours.h"

#include "core/Locator.h"
#include "flow/IRewardIncome.h"
#include "rules/IQuestBallBonus.h"
#include "rules/IQuestCompleteLog.h"
#include "rules/IRewardFlyIn.h"

namespace {

struct Held {
    std::shared_ptr<IRewardIncome> income;
    std::shared_ptr<IRewardFlyIn> flyIn;
    std::shared_ptr<IQuestBallBonus> questBallBonus;
    std::shared_ptr<IQuestCompleteLog> questLog;
};

Held& H() { return Locator<RewardNeighbours, Held>::held(); }

}  // namespace

IRewardIncome* RewardNeighbours::income() { return H().income.get(); }
void RewardNeighbours::income(std::shared_ptr<IRewardIncome> value) { H().income = std::move(value); }
IRewardFlyIn* RewardNeighbours::flyIn() { return H().flyIn.get(); }
void RewardNeighbours::flyIn(std::shared_ptr<IRewardFlyIn> value) { H().flyIn = std::move(value); }
IQuestBallBonus* RewardNeighbours::questBallBonus() { return H().questBallBonus.get(); }
void RewardNeighbours::questBallBonus(std::shared_ptr<IQuestBallBonus> value) { H().questBallBonus = std::move(value); }
IQuestCompleteLog* RewardNeighbours::questLog() { return H().questLog.get(); }
void RewardNeighbours::questLog(std::shared_ptr<IQuestCompleteLog> value) { H().questLog = std::move(value); }

void RewardNeighbours::Reset() { Locator<RewardNeighbours, Held>::Clear(); }
