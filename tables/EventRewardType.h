#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The two tracks of the event pass.
enum class EventRewardType : int32_t { Normal = 0, Premium = 1 };
TESSARY_ENUM(EventRewardType, Normal, Premium)
