#pragma once

#include "Tessary/Util/EnumNames.h"

// Which requirement and rate pair of the evolution table a factory follows.
enum class FacEvLvUpType : int { typeA = 0, typeB = 1 };
TESSARY_ENUM(FacEvLvUpType, typeA, typeB)
