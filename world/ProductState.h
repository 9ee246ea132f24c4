#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

namespace GameUnit {

// Where a product is in its ride: dropping onto a floor, moving along it, held by a staff member, or stopped.
enum class ProductState : int32_t { OnGenerate = 0, Drop = 1, Move = 2, Upgrading = 3, Stop = 4 };
TESSARY_ENUM(ProductState, OnGenerate, Drop, Move, Upgrading, Stop)

}  // namespace GameUnit
