/*
 * Reads the two burning rates from the tuning table by key.
 */
#include "world/Burning.h"

#include <string>

#include "tables/Define.h"

namespace {
const std::string BURNING_TIME_RATE = "BURNING_TIME_RATE";
const std::string BURNING_EFFECT_RATE = "BURNING_EFFECT_RATE";
}  // namespace

// A table value of 0.25 gives a time factor of 0.75.
float Burning::_GetTimeRate() { return 1.0f - Tables::Define::GetNumber(BURNING_TIME_RATE); }

float Burning::_GetEffectRate() { return Tables::Define::GetNumber(BURNING_EFFECT_RATE); }
