/*
 * Names the four states that TruckView::OnTransition turns into looks.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The truck's looks.
enum class TruckState : int32_t { Idle = 0, WaitLoad = 1, Load = 2, Sale = 3 };
TESSARY_ENUM(TruckState, Idle, WaitLoad, Load, Sale)
