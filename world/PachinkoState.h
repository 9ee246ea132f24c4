/*
 * Gives the factory's cycle three int32_t states and lists them for TESSARY_ENUM.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The pachinko factory's cycle.
enum class PachinkoState : int32_t { Idle = 0, Processing = 1, WaitTakeReward = 2 };
TESSARY_ENUM(PachinkoState, Idle, Processing, WaitTakeReward)
