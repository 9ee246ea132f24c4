/*
 * Numbers the actions a progress condition can name, with None as the value a fresh CondiInfo
 * starts from; the name list after the enum repeats the enumerators by hand.
 */
#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// What happened to the thing a progress condition counts.
enum class CondiAction : int32_t {
    None = 0,
    LvUp = 1,
    ReachLv = 2,
    Buy = 3,
    Get = 4,
    Use = 5,
    Watch = 6,
    Have = 7,
    Place = 8,
    Destroy = 9,
    Depart = 10,
    Actived = 11,
    Enter = 12,
    ArrivePacker = 13,
    Arrive = 14,
    Clear = 15,
    Start = 16,
    Done = 17,
};
TESSARY_ENUM(CondiAction, None, LvUp, ReachLv, Buy, Get, Use, Watch, Have, Place, Destroy, Depart, Actived, Enter,
             ArrivePacker, Arrive, Clear, Start, Done)
