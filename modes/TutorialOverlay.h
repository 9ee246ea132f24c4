#pragma once

namespace platform {
class GameObject;
}

class UITutorialView;

// The tutorial overlay of the lobby and event scenes: the spotlight, the finger, the dialog and the reward card,
// on a canvas over the popups and under the screen lock, each hidden until a page shows it.
class TutorialOverlay {
public:
    static constexpr int CANVAS_ORDER = 50;

    // Builds it under the scene's UI root and sets its modules into the view.
    static void Build(platform::GameObject* uiRoot, UITutorialView& view);
};
