/*
 * Defines the triggers that start a tutorial; TESSARY_ENUM repeats the enumerators, so a new one
 * goes in both lists.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What may start a tutorial.
enum class TutorialStartType : int32_t {
    OnCondition = 0,
    OnTabMain = 1,
    OnTabTown = 2,
    OnOpenGoldRush = 3,
    OnManagerLvUpPossible = 4,
    Custom = 5,
    OnUnlock = 6,
};
TESSARY_ENUM(TutorialStartType, OnCondition, OnTabMain, OnTabTown, OnOpenGoldRush, OnManagerLvUpPossible, Custom,
             OnUnlock)
