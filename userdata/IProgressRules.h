#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/WorldType.h"

// What these records ask of the rules above them: unlocks, research times and stats, quest progress, the daily
// shop's pick, the gold rush's cards and the tutorials of this run.
class IProgressRules {
public:
    virtual ~IProgressRules() = default;

    virtual bool IsUnlock(const std::string& unlockKey) const = 0;
    // The event pass's own unlock.
    virtual bool IsEventPassUnlocked() const = 0;
    // A pass reward or the rank reward of the ended event can still be received.
    virtual bool HasRcvableEventEndReward(WorldType wType) const = 0;

    // Whole seconds a research of its current level takes with the assigned manager (none: empty).
    virtual int GetResearchDelay(const std::string& manager, const std::string& research) const = 0;
    // The research multipliers of lab-point output and of the lab-point store.
    virtual float GetResearchPointProfit() const = 0;
    virtual float GetResearchPointStorageUp() const = 0;

    // The current value of a quest's condition, and the profit per second of the world being played.
    virtual Tessary::BigNum GetCurTypeProgress(const std::string& questKey) const = 0;
    virtual Tessary::BigNum GetProfitPerSec() const = 0;

    // Today's managers of the daily shop: three distinct owned ones, or all owned when there are three or fewer.
    virtual std::vector<std::string> PickDailyManagers(WorldType wType) const = 0;

    // The player holds the cap of rush cards.
    virtual bool HasEnoughRushCard() const = 0;

    // Drops a tutorial from the list of those played in this run, so that it plays again.
    virtual void ForgetPlayedTutorial(const std::string& tutorialKey) = 0;
};
