#pragma once

#include "platform/engine/Transform.h"

// The root the screen tool's sample names; the sample is built only to show that its code compiles and opens.
namespace UI {
struct UIRoot {
    static platform::Transform* PopupRoot() { return nullptr; }
};
}  // namespace UI
