#pragma once

#include "world/Unit.h"

// A junk pile of the dismantle floor, broken by taps and managers.
class Junk : public Unit {};

