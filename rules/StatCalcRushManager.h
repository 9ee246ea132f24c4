#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/STAT.h"

// A rush manager's formulas: those of a factory manager, with the group taken from the rush slots and research
// applied whatever the manager's world.
struct StatCalcRushManager {
    static Tessary::BigNum CalcManagerMainStat(const std::string& key, int level);
    static Tessary::BigNum CalcManagerSubStat(const std::string& key);
    static Tessary::BigNum CalcManagerThirdStat(const std::string& key);
    static Tessary::BigNum GetManagerMainStat(const std::string& key, int level, STAT stat);
    // The row's base chance alone.
    static float GetManagerBaseCrit(const std::string& key);
    static float GetManagerBaseAtkSpd(const std::string& key);

    static Tessary::BigNum GetRushManagerAtk(const std::string& key, int level, const Tessary::BigNum& rushAtk);
    // Always a percentage.
    static float GetRushManagerCrit(const std::string& key, int level);
    static Tessary::BigNum GetRushManagerCritDmg(const std::string& key, int level, const Tessary::BigNum& baseAtk);
    static Tessary::BigNum GetRushManagerAtkSpd(const std::string& key, int level);
};
