#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/STAT.h"
#include "kinds/WorldType.h"

// One manager's stats from its row, its level, its skills, the managers beside it and research. A key without a
// row has been logged by the table; its factors then read neutral (1, or 0 for an added crit chance).
struct StatCalcManager {
    // statMainDefault x statMainInc^(level - 1), the power taken in big numbers.
    static Tessary::BigNum CalcManagerMainStat(const std::string& key, int level);
    static Tessary::BigNum CalcManagerSubStat(const std::string& key);
    static Tessary::BigNum CalcManagerThirdStat(const std::string& key);
    // The main stat when stat is the manager's main kind, else exactly 1.
    static Tessary::BigNum GetManagerMainStat(const std::string& key, int level, STAT stat);
    // The base crit chance, with research for a main-world manager.
    static float GetManagerBaseCrit(const std::string& key);
    static float GetManagerBaseAtkSpd(const std::string& key);
    // std::out_of_range naming "wType" for a world outside the four.
    static STAT StatPachinkoProfit(WorldType wType);

    static Tessary::BigNum GetManagerAtk(const std::string& key, int level, const Tessary::BigNum& dismantleAtk);
    // A percentage on a dismantle factory; elsewhere the row's base chance as it stands.
    static float GetManagerCrit(const std::string& key, int level, const std::string& facKey);
    static Tessary::BigNum GetManagerCritDmg(const std::string& key, int level, const std::string& facKey,
                                             const Tessary::BigNum& baseAtk);
    // Seconds between two attacks.
    static Tessary::BigNum GetManagerAtkSpd(const std::string& key, int level, const std::string& facKey);
};
