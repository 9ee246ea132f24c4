#pragma once

#include "ui/window/UICanvas.h"

// The older layer's overlay canvas, over the game canvas.
class UIOverlay : public UICanvas {
public:
    static constexpr const char* canvasName = "UIOverlay";

    // The canvas registered as "UIOverlay" when it is one.
    static UIOverlay* In();
};
