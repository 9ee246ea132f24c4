#pragma once

#include "platform/engine/Transform.h"

// The roots the screen tool's samples name; the samples are built only to show that its code compiles and opens.
namespace UI {
struct UIRoot {
    static platform::Transform* PopupRoot() { return nullptr; }
    static platform::Transform* HudRoot() { return nullptr; }
};
}  // namespace UI
