#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The sale floor's cycle: waiting for money, waiting for a tap, loading, away on a trip, driving back.
enum class SaleState : int32_t { Idle = 0, WaitLoad = 1, LoadUp = 2, Sale = 3, Return = 4 };
TESSARY_ENUM(SaleState, Idle, WaitLoad, LoadUp, Sale, Return)
