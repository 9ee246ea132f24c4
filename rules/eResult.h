#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The one result of an asynchronous step (an advert, a store purchase, a payment).
enum class eResult : int32_t { None = -1, Failure = 0, Success = 1 };
TESSARY_ENUM(eResult, None, Failure, Success)
