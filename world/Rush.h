#pragma once

#include "world/Unit.h"

// The gold-rush building.
class Rush : public Unit {};

