#pragma once

#include "userdata/IProgressRules.h"

// The rules the progress records ask, as far as they are plain reads of the player's records and the tables: the
// unlock tests, the rush-card cap and the tutorial run list. The rest belong to the rule rooms above the records
// (research times and stats, quest progress and income, the daily-shop pick, the event-end rewards); those rooms
// register a subclass that answers them. Until one does, asking such a rule is a wiring fault and raises an error
// naming it, as asking a neighbour nobody registered does. Without an open player state the reads answer as for a
// new player and log the miss.
class GameProgressRules : public IProgressRules {
public:
    // The Unlock row key is in the play record's list of opened contents.
    bool IsUnlock(const std::string& unlockKey) const override;
    // The same test for the key of the Unlock row of type EventPass.
    bool IsEventPassUnlocked() const override;
    // Rush cards held reach the tuning value "RUSH_CARD_MAX".
    bool HasEnoughRushCard() const override;

    bool HasRcvableEventEndReward(WorldType wType) const override;
    int GetResearchDelay(const std::string& manager, const std::string& research) const override;
    float GetResearchPointProfit() const override;
    float GetResearchPointStorageUp() const override;
    Tessary::BigNum GetCurTypeProgress(const std::string& questKey) const override;
    Tessary::BigNum GetProfitPerSec() const override;
    std::vector<std::string> PickDailyManagers(WorldType wType) const override;
    // Nothing: the tutorial run list lives with the tutorial rules, whose subclass forgets in it.
    void ForgetPlayedTutorial(const std::string& tutorialKey) override;
};
