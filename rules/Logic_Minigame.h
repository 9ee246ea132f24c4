#pragma once

#include "Tessary/BigNum/BigNum.h"

// The dismantle mini-game played between worlds.
struct Logic_Minigame {
    // A touch's damage at the player's profit level (1 or more): the base damage, grown by its rate per level.
    static Tessary::BigNum GetMinigameDamage(int profitLv);
};
