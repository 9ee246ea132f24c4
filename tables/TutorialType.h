#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a tutorial page is presented.
enum class TutorialType : int32_t {
    None = 0,
    Dialog = 1,
    Focus = 2,
    FingerDrag = 3,
    FingerTouch = 4,
    Reward = 5,
};
TESSARY_ENUM(TutorialType, None, Dialog, Focus, FingerDrag, FingerTouch, Reward)
