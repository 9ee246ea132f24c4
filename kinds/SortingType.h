#pragma once

#include "Tessary/Util/EnumNames.h"

// Which order a manager list follows: the factories' placement order or the gold rush's.
enum class SortingType : int { Factory = 0, Rush = 1 };
TESSARY_ENUM(SortingType, Factory, Rush)
