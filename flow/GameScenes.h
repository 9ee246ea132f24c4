#pragma once

// The game's six scenes, built in code and registered under their build indices (the SceneType values), and
// the templates of the title's popups.
class GameScenes {
public:
    static constexpr float TRANSITION_CLOSE_SEC = 0.5f;
    static constexpr float TRANSITION_OPEN_SEC = 0.5f;

    static void Register();
};
