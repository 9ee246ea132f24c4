#pragma once

// The mini-game's dismantle object, "Prefabs/Factory/MiniDismantle": the controller on the root, its view with
// the background, the pile's anchor, the hit-point bar's anchor and the touch area over the play area.
class MiniDismantleTemplates {
public:
    static constexpr const char* PATH = "Prefabs/Factory/MiniDismantle";

    // Registers the template unless one is registered at its path already.
    static void EnsureRegistered();
};
