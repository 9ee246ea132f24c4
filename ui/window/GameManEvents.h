#pragma once

#include "kinds/SceneType.h"
#include "ui/window/WindowEvent.h"

// The older scene changer's three scene notices (GameMan raises them; the window layer's canvases listen). They
// may be subscribed to and left during their own delivery, and start afresh with each engine.
struct GameManEvents {
    using SceneChangeEvent = WindowEvent<SceneType, SceneType>;

    // (previous scene, next scene)
    static SceneChangeEvent& onSceneChange();
    static SceneChangeEvent& onSceneUnloaded();
    static SceneChangeEvent& onSceneLoaded();
};
