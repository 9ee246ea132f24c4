#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Tessary/BigNum/BigNum.h"

// What the income estimate reads of the junk and the manager units of the world on screen (their stat sets).
class IProfitUnits {
public:
    class Attack {
    public:
        Attack(Tessary::BigNum atk, Tessary::BigNum crit, Tessary::BigNum atkSpd)
            : atk_(std::move(atk)), crit_(std::move(crit)), atkSpd_(std::move(atkSpd)) {}

        const Tessary::BigNum& atk() const { return atk_; }        // M_Atk
        const Tessary::BigNum& crit() const { return crit_; }      // M_Crit, in percent
        const Tessary::BigNum& atkSpd() const { return atkSpd_; }  // M_AtkSpd, seconds per attack

    private:
        Tessary::BigNum atk_;
        Tessary::BigNum crit_;
        Tessary::BigNum atkSpd_;
    };

    virtual ~IProfitUnits() = default;
    // The current junk: its row's scrapDropTotalHit × scrapDropPerHit + scrapDropPerDeath; none without a junk.
    virtual std::optional<int> GetScrapCollectCount() const = 0;
    // The current junk's MaxHp; none without a junk.
    virtual std::optional<Tessary::BigNum> GetJunkMaxHp() const = 0;
    // The first manager unit of that key, its stat set recomputed when dirty; none without such a unit.
    virtual std::optional<Attack> GetManagerAttack(const std::string& managerKey) const = 0;
};
