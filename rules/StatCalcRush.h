#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"

// The gold rush building's attack.
struct StatCalcRush {
    static Tessary::BigNum GetRushATK();
    // The product of the managers' attack main stats at their levels; 1 for none.
    static Tessary::BigNum GetManagersRushAtk(const std::vector<std::string>& managers);
    static Tessary::BigNum GetTouchATK(const Tessary::BigNum& dismantleAtk);
};
