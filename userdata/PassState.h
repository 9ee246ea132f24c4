#pragma once

#include <cstdint>

// Where the current event pass stands on the event clock.
enum class PassState : int32_t { Locked = 0, Rewardable = 1, Opened = 2, Closed = 3 };
