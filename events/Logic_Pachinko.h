#pragma once

#include <string>

#include "tables/BallType.h"
#include "tables/PachinkoSkillType.h"

class ISprite;

// What a gift box of the pachinko board pays.
struct Logic_Pachinko {
    // Pays the Pachinko row `key` for a ball of that type value: a Reward row grants its profit-scaled amount times
    // the ratio (and adds it to the play record); a Skill row sends game "OnPachinkoRewardSkill" (ball type,
    // ratio x whole rewardRatio balls). Another row type throws std::out_of_range; a missing row is reported by the
    // table and pays nothing.
    static void ProcessPachinkoReward(const std::string& key, int ballTypeRatio);
    // EventBall X1, EventGoldBall X2, EventRainBowBall X3; another value throws std::out_of_range.
    static BallType GetSkillBallType(PachinkoSkillType pachinkoSkillType);
    // A Skill row's skill sprite, a Reward row's reward sprite; null for a missing row.
    static const ISprite* GetRewardSprite(const std::string& key);
    // The amount a box shows: the row's profit-scaled amount (or its ball count) times the ratio, as a whole number.
    static std::string GetRewardText(const std::string& key, int ballTypeRatio);
};
