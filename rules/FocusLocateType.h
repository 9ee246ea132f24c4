#pragma once

#include <cstdint>

#include "Tessary/Util/EnumNames.h"

// How a focus target's position maps to the screen: UI and HUD targets are followed as they are, World targets
// are converted from the world camera to the UI camera.
enum class FocusLocateType : int32_t { UI = 0, World = 1, HUD = 2 };
TESSARY_ENUM(FocusLocateType, UI, World, HUD)
