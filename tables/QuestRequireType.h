#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a quest's requirement is formed: as written, or as seconds of the current profit per second.
enum class QuestRequireType : int32_t {
    Direct = 0,
    SecondMoney = 1,
    SecondGold = 2,
    SecondStar = 3,
    SecondDiamond = 4,
};
TESSARY_ENUM(QuestRequireType, Direct, SecondMoney, SecondGold, SecondStar, SecondDiamond)
