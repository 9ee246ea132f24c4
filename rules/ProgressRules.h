#pragma once

#include "userdata/GameProgressRules.h"

// The progress records' rules as far as the rule rooms exist: the plain reads of GameProgressRules, plus the
// research time and the research-point multipliers (Logic_Research, StatResearch) and the daily shop's pick of
// managers (Logic_DailyShop).
class ProgressRules : public GameProgressRules {
public:
    int GetResearchDelay(const std::string& manager, const std::string& research) const override;
    float GetResearchPointProfit() const override;
    float GetResearchPointStorageUp() const override;
    std::vector<std::string> PickDailyManagers(WorldType wType) const override;
};
