#pragma once

#include <cstdint>

// Where a pet stands in its idle and action cycle; its model, its view and the pet itself read it.
enum class PetState : int32_t { None = 0, Idle = 1, ActionTimeReady = 2, Action = 3 };
