/*
 * Numbers the research lists and hands their names to the enum-name helper.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// The research lists (laboratory tabs).
enum class ResearchType : int32_t {
    Dismantle = 0,
    Manufacture = 1,
    Sale = 2,
    Utility = 3,
};
TESSARY_ENUM(ResearchType, Dismantle, Manufacture, Sale, Utility)
