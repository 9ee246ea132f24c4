#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The kind of a gacha box.
enum class GachaType : int32_t { Manager = 0 };
TESSARY_ENUM(GachaType, Manager)
