#pragma once

#include "userdata/GameProgressRules.h"

// The progress records' rules as far as the rule rooms exist: the plain reads of GameProgressRules, plus the
// research time and the research-point multipliers (Logic_Research, StatResearch), the daily shop's pick of
// managers (Logic_DailyShop), a quest's live progress (QuestManager), the income estimate (CachedDataManager),
// the event pass's end rewards and the tutorial run list (TutorialManager).
class ProgressRules : public GameProgressRules {
public:
    // The end rewards of the event pass (Logic::EventPass).
    bool HasRcvableEventEndReward(WorldType wType) const override;
    int GetResearchDelay(const std::string& manager, const std::string& research) const override;
    float GetResearchPointProfit() const override;
    float GetResearchPointStorageUp() const override;
    std::vector<std::string> PickDailyManagers(WorldType wType) const override;
    Tessary::BigNum GetCurTypeProgress(const std::string& questKey) const override;
    // The cached estimate of the world on screen; 0 while no world is up.
    Tessary::BigNum GetProfitPerSec() const override;
    // The tutorial manager's run list; nothing to forget while no tutorial manager exists.
    void ForgetPlayedTutorial(const std::string& tutorialKey) override;
};
