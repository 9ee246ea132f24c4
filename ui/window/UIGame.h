#pragma once

#include "ui/window/UICanvas.h"

// The older layer's game canvas: it closes its windows (constant ones spared) when the game scene is left.
class UIGame : public UICanvas {
public:
    static constexpr const char* canvasName = "UIGame";

    // The canvas registered as "UIGame" when it is one.
    static UIGame* In();

    void OnSceneUnloaded(SceneType unloaded, SceneType next) override;
};
