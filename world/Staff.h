#pragma once

#include "world/Unit.h"

// A staff member of a factory, upgrading products on the belt.
class Staff : public Unit {};

