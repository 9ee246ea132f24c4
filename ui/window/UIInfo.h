#pragma once

#include <optional>
#include <string>

#include "ui/window/UIOpt.h"

class UICanvas;

// One row of the window id table: the window's template under "UI/" (also its instance name), the canvas it
// opens on, whether closed instances are kept for reuse, an always-on-top order and its options.
struct UIInfo {
    std::string resource;
    std::string canvas;  // empty: none
    bool pooling = false;
    std::optional<int> order;
    UIOpt option = UIOpt::None;

    // The registered canvas named `canvas`, or none.
    UICanvas* uiCanvas() const;
};
