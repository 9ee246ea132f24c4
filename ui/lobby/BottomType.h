#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"
#include "kinds/WorldType.h"
#include "tables/UnlockType.h"

// What a bottom tab button stands for; it picks the button's unlock and its notice rule.
enum class BottomType : int32_t { None = 0, Shop = 1, Manager = 2, Main = 3, Lab = 4, Event = 5, Pachinko = 6 };
TESSARY_ENUM(BottomType, None, Shop, Manager, Main, Lab, Event, Pachinko)

// The unlock a tab of that kind waits for in that world; a value outside the enumeration throws std::out_of_range
// naming "bottomType".
UnlockType TransitionBottomTypeToUnlockType(BottomType bottomType, WorldType worldType);
