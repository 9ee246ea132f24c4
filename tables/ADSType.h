#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The kind of an advert offer; the drone draws only Drone rows.
enum class ADSType : int32_t { Drone = 0 };
TESSARY_ENUM(ADSType, Drone)
