#pragma once

#include <memory>

class IRewardIncome;
class IRewardFlyIn;
class IQuestBallBonus;
class IQuestCompleteLog;

// The neighbours the reward rules reach, each registered by its owner (the world's income cache, the fly-in
// effect, the quest manager, analytics). Without one, the rule that needs it logs and goes on without it.
// Emptied by Tessary::SingletonRegistry::ResetAll.
class RewardNeighbours {
public:
    static IRewardIncome* income();
    static void income(std::shared_ptr<IRewardIncome> value);
    static IRewardFlyIn* flyIn();
    static void flyIn(std::shared_ptr<IRewardFlyIn> value);
    static IQuestBallBonus* questBallBonus();
    static void questBallBonus(std::shared_ptr<IQuestBallBonus> value);
    static IQuestCompleteLog* questLog();
    static void questLog(std::shared_ptr<IQuestCompleteLog> value);

    static void Reset();
};
