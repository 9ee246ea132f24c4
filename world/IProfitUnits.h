#pragma once

#include <optional>
#include <string>

#include "Tessary/BigNum/BigNum.h"

// What the income estimate reads of the junk and the manager units of the world on screen (their stat sets).
class IProfitUnits {
public:
    struct Attack {
        Tessary::BigNum atk;       // M_Atk
        Tessary::BigNum crit;      // M_Crit, in percent
        Tessary::BigNum atkSpd;    // M_AtkSpd, seconds per attack
    };

    virtual ~IProfitUnits() = default;
    // The current junk: its row's scrapDropTotalHit × scrapDropPerHit + scrapDropPerDeath; none without a junk.
    virtual std::optional<int> GetScrapCollectCount() const = 0;
    // The current junk's MaxHp; none without a junk.
    virtual std::optional<Tessary::BigNum> GetJunkMaxHp() const = 0;
    // The first manager unit of that key, its stat set recomputed when dirty; none without such a unit.
    virtual std::optional<Attack> GetManagerAttack(const std::string& managerKey) const = 0;
};
