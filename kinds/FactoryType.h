#pragma once

#include "Tessary/Util/EnumNames.h"

// The kind of a factory; a factory row's kind decides its behaviour.
enum class FactoryType : int { None = 0, Dismantle = 1, Produce = 2, Manufacture = 3, Sale = 4, Pachinko = 5 };
TESSARY_ENUM(FactoryType, None, Dismantle, Produce, Manufacture, Sale, Pachinko)
