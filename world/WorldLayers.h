#pragma once

// The scene layers of the world's objects and cameras.
struct WorldLayers {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    // Colliders the player can tap (the input manager's mask).
    static constexpr int Clickable = 8;
    // Objects drawn by the HUD cameras.
    static constexpr int Hud = 9;
};
