#pragma once

#include "world/Unit.h"

namespace GameUnit {

// A product riding the conveyors, upgraded floor by floor.
class Product : public Unit {};

}  // namespace GameUnit
