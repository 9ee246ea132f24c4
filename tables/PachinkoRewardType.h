#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What a pachinko prize gives: a reward, or extra balls.
enum class PachinkoRewardType : int32_t {
    Reward = 0,
    Skill = 1,
};
TESSARY_ENUM(PachinkoRewardType, Reward, Skill)
