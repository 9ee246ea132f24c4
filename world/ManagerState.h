#pragma once

#include <cstdint>

// Where a placed manager stands in its action cycle; its model, its view and the manager itself read it.
enum class ManagerState : int32_t { None = 0, Idle = 1, ActionTimeReady = 2, Attack = 3, Attack_Critical = 4, Action = 5 };
