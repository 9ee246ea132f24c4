#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"

// The junk formula.
struct StatCalc {
    // junkHP x junkHPMultiple^min(junkHPMaxCount, junkIndex) x hpRate: geometric growth up to the world's cap, flat
    // after it. 0 when the world or junk row is missing (logged by the table).
    static Tessary::BigNum GetJunkMaxHp(const std::string& junkKey, const std::string& worldKey, int junkIndex);
};
