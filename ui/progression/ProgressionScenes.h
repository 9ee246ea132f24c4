#pragma once

#include <functional>
#include <string>

// The scene changes the progression screens start: into a world's mini-game, or back to the lobby. The game
// modes answer the mini-game's at registration; the lobby's is SceneChanges::ToLobby, the one move back that every
// layer starts. Unanswered, a change is logged and nothing moves. Each change runs `onChanged` once the new mode's
// ready state stands.
class ProgressionScenes {
public:
    using Callback = std::function<void()>;
    using ToMiniGameFn = std::function<void(const std::string& worldKey, Callback onChanged)>;

    static void Register(ToMiniGameFn toMiniGame);
    // Both changes answered: the mini-game's here and the lobby's in SceneChanges.
    static bool IsRegistered();

    static void ToMiniGame(const std::string& worldKey, Callback onChanged);
    static void ToLobby(Callback onChanged);
};
