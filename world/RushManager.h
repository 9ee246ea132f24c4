#pragma once

#include "world/Unit.h"

// A manager of the gold rush.
class RushManager : public Unit {};

