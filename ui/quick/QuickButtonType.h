/*
 * Gives each shortcut button a fixed, explicitly spaced number; a new button also has to join the
 * TESSARY_ENUM list.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumTraits.h"

// The factory tab's shortcut buttons.
enum class QuickButtonType : int32_t {
    GoldRush = 0,
    LevelPass = 10,
    GoldRushPass = 20,
    PackageDiscount = 30,
    Cheat = 100,
    LvUpSwitch = 200,
    Truck = 300,
};
TESSARY_ENUM(QuickButtonType, GoldRush, LevelPass, GoldRushPass, PackageDiscount, Cheat, LvUpSwitch, Truck)
