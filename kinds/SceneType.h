#pragma once

// The scene of each game mode. Scenes are registered with these values as their build indices, so the older
// scene changer can load them by number. No mode uses Game.
enum class SceneType : int {
    None = -1,
    Intro = 0,
    Config = 1,
    Title = 2,
    Lobby = 3,
    Game = 4,
    MiniGame = 5,
    Event = 6,
};
