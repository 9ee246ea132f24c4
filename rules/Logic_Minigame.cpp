/*
 * Computes touch damage by compound growth; level 1 gives exponent 0, the plain base.
 */
#include "rules/Logic_Minigame.h"

#include "tables/Define.h"

Tessary::BigNum Logic_Minigame::GetMinigameDamage(int profitLv) {
    return Tables::Define::GetBig("MINIGAME_TOUCHATK") *
           Tessary::BigNum::Pow(Tables::Define::GetNumber("MINIGAME_TOUCHATK_INCREASE"), profitLv - 1);
}
