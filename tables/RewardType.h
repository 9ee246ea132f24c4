#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What a reward grants. DinamicPet and Dynamic stand for a reward that the pass rules pick before granting.
enum class RewardType : int32_t {
    Manager = 0,
    Gacha = 1,
    Bigset = 2,
    Asset = 3,
    ETC = 4,
    Pet = 5,
    DinamicPet = 6,
    Dynamic = 7
};
TESSARY_ENUM(RewardType, Manager, Gacha, Bigset, Asset, ETC, Pet, DinamicPet, Dynamic)
