#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a reward box opens: a pack of cards or a mix of rewards.
enum class BoxOpenKind : int32_t { CardPack = 0, Various = 1 };
TESSARY_ENUM(BoxOpenKind, CardPack, Various)
