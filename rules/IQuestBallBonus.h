#pragma once

// The quest manager as the ball-bonus reward asks it: the balls that the pachinko-ball quests already cleared in
// the current event world would have paid with the bonus.
class IQuestBallBonus {
public:
    virtual ~IQuestBallBonus() = default;
    virtual int GetEventPassQuestMissingMarbieBonusCount() = 0;
};
