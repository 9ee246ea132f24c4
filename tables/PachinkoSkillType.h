#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The kind of extra ball a pachinko prize releases.
enum class PachinkoSkillType : int32_t {
    EventBall = 0,
    EventGoldBall = 1,
    EventRainBowBall = 2,
};
TESSARY_ENUM(PachinkoSkillType, EventBall, EventGoldBall, EventRainBowBall)
