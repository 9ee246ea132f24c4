#pragma once

#include <cstdint>

// The tabs of the event info popup.
enum class EventInfoTabType : int32_t { Reward = 0, Rank = 1 };
