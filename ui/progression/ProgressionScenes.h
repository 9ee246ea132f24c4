#pragma once

#include <functional>
#include <string>

// The scene changes the progression screens start: into a world's mini-game, or back to the lobby. The game
// modes answer them at registration; unanswered, a change is logged and nothing moves. Each change runs
// `onChanged` once the new mode's ready state stands.
class ProgressionScenes {
public:
    using Callback = std::function<void()>;
    using ToMiniGameFn = std::function<void(const std::string& worldKey, Callback onChanged)>;
    using ToLobbyFn = std::function<void(Callback onChanged)>;

    static void Register(ToMiniGameFn toMiniGame, ToLobbyFn toLobby);
    static bool IsRegistered();

    static void ToMiniGame(const std::string& worldKey, Callback onChanged);
    static void ToLobby(Callback onChanged);
};
