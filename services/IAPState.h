#pragma once

#include <cstdint>

namespace IAP {

// Where the store stands: nothing yet, a purchase started, the Apple start-up restore running, or Android after
// start-up until the first purchase.
enum class IAPState : int32_t { None = 0, Purchase = 1, InitializeRestore = 2, InitializeAOS = 3 };

}  // namespace IAP
