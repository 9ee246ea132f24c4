#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

namespace SubState {

// Why a manager speaks: on arriving at its slot, on an attack, on another action.
enum class ManagerTalkType : int32_t {
    Appear = 0,
    Attack = 1,
    Action = 2,
};
TESSARY_ENUM(ManagerTalkType, Appear, Attack, Action);

}  // namespace SubState
