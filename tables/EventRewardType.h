#pragma once

#include "Tessary/Util/EnumTraits.h"

// The two tracks of the event pass.
enum class EventRewardType { Normal = 0, Premium = 1 };
TESSARY_ENUM(EventRewardType, Normal, Premium)
