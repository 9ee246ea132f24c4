#pragma once

#include <cstdint>

// A window id of the older window layer: 0 to 84 name windows, Max ends the range and has no row. Only the
// layer's own dialogs are named; the other ids are opened by number.
enum class UIID : int32_t {
    Blind = 1,
    MsgBox = 5,
    ShortMsg = 8,
    Max = 85,
};
