#pragma once

#include "rules/IQuestBallBonus.h"

// The reward rules' door to the quest manager's missing ball bonus.
class QuestBallBonus : public IQuestBallBonus {
public:
    int GetEventPassQuestMissingMarbieBonusCount() override;
};
