#pragma once

#include "world/Unit.h"

// A package of the sale floor, carried to the truck.
class Package : public Unit {};

