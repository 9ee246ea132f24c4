#pragma once

#include <cstdint>

// The timed side modes entered with a rush card.
enum class RushType : int32_t { GoldRush = 0 };
