#pragma once

// The world HUD templates of "Pool_HUD", registered under FOLDER.
class HudTemplates {
public:
    static constexpr const char* FOLDER = "Prefabs/Pool/HUD";

    // Registers each template whose path is still free.
    static void EnsureRegistered();
};
