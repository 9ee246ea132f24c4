#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// Where a staff member stands in its work cycle; its model, its view and the staff member itself read it.
enum class StaffState : int32_t { None = 0, Idle = 1, WaitTouch = 2, WaitDelay = 3, WaitDelayAuto = 4, WaitProduct = 5, Upgrade = 6 };
TESSARY_ENUM(StaffState, None, Idle, WaitTouch, WaitDelay, WaitDelayAuto, WaitProduct, Upgrade);
