#pragma once

// The game's six scenes, built in code and registered under their build indices (the SceneType values), and
// the templates of the title's popups.
class GameScenes {
public:
    static constexpr float TRANSITION_CLOSE_SEC = 0.5f;
    static constexpr float TRANSITION_OPEN_SEC = 0.5f;
    // A scene's screens and popups draw on one canvas; the scene-change cover, the loading overlay and the screen
    // lock (which outlive the scenes) on one over it.
    static constexpr int SCENE_CANVAS_ORDER = 0;
    static constexpr int COVER_CANVAS_ORDER = 100;
    // The covers sort over every UI layer; on the lobby's "UI_0", the top bar's counters sort under the popups.
    static constexpr const char* COVER_LAYER = "UI_6";
    static constexpr int TOP_BAR_CANVAS_ORDER = 10;
    static constexpr int POPUP_CANVAS_ORDER = 20;
    // Where the world's rush holder stands: beyond the outermost tab place (two tab spacings out) and a screen's
    // width more, so that the rush view shows none of the column.
    static constexpr float RUSH_HOLDER_X = 80.0f;
    // A little above the middle of the rush view, clear of the idle screen's buttons.
    static constexpr float RUSH_HOLDER_Y = 1.5f;

    static void Register();
};
