#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How granted rewards are presented: the reward page and the reward box open a screen, the others show nothing.
enum class RewardDisplayType : int32_t { None = 0, Abosrb = 1, Burst = 2, Page = 3, Box = 4 };
TESSARY_ENUM(RewardDisplayType, None, Abosrb, Burst, Page, Box)
