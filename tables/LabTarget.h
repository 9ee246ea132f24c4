#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What a research acts on; the first three match factory type names.
enum class LabTarget : int32_t {
    Dismantle = 0,
    Manufacture = 1,
    Sale = 2,
    Lab = 3,
    Quest = 4,
    Booster = 5,
};
TESSARY_ENUM(LabTarget, Dismantle, Manufacture, Sale, Lab, Quest, Booster)
