#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The level pass (by the player's level) and the gold-rush pass (by the best gold-rush level).
enum class PassType : int32_t { Level = 0, GoldRush = 1 };
TESSARY_ENUM(PassType, Level, GoldRush)
