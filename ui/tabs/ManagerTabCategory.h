#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// What the manager tab lists.
enum class ManagerTabCategory : int32_t { Manager = 0, Pet = 1 };
TESSARY_ENUM(ManagerTabCategory, Manager, Pet)
