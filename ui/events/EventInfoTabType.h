#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// The two tabs of the event info popup.
enum class EventInfoTabType : int32_t { Reward = 0, Rank = 1 };
TESSARY_ENUM(EventInfoTabType, Reward, Rank)
