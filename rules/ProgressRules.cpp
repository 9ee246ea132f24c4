/*
 * Answers the progress records' questions by passing each to the rule class that owns it. It holds
 * no data of its own, so an answer is as current as the class behind it.
 */
#include "rules/ProgressRules.h"

#include "flow/CachedIncome.h"
#include "rules/EventPass.h"
#include "rules/Logic_DailyShop.h"
#include "rules/Logic_Research.h"
#include "rules/QuestManager.h"
#include "kinds/STAT.h"
#include "rules/StatResearch.h"
#include "rules/TutorialManager.h"

int ProgressRules::GetResearchDelay(const std::string& manager, const std::string& research) const {
    return Logic_Research::GetResearchDelay(manager, research);
}

float ProgressRules::GetResearchPointProfit() const { return StatResearch::In()->GetStat(STAT::R_ResearhPointProfit); }

float ProgressRules::GetResearchPointStorageUp() const {
    return StatResearch::In()->GetStat(STAT::R_ResearhPointStorageUp);
}

std::vector<std::string> ProgressRules::PickDailyManagers(WorldType wType) const {
    return Logic_DailyShop::PickDailyManagers(wType);
}

Tessary::BigNum ProgressRules::GetCurTypeProgress(const std::string& questKey) const {
    return QuestManager::GetCurTypeProgress(questKey);
}

// The CachedIncome is a temporary made for this one call; nothing is stored in this object.
Tessary::BigNum ProgressRules::GetProfitPerSec() const { return CachedIncome().GetProfitPerSec(); }

bool ProgressRules::HasRcvableEventEndReward(WorldType wType) const {
    return Logic::EventPass::HasRcvableEventEndReward(wType);
}

void ProgressRules::ForgetPlayedTutorial(const std::string& tutorialKey) {
    // HasInstance is asked first because In() makes the manager on first access, and forgetting a
    // tutorial should not bring one into being.
    if (TutorialManager::HasInstance()) TutorialManager::In()->ForgetPlayedTutorial(tutorialKey);
}
