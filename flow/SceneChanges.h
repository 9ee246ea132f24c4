#pragma once

#include <functional>

// The scene change back into the lobby that code below the game modes starts (a coupon's world move, a loaded cloud
// copy). The game modes answer it at registration; unanswered, the change is logged and nothing moves. The change
// runs `onChanged` once the lobby's ready state stands.
class SceneChanges {
public:
    using Callback = std::function<void()>;
    using ToLobbyFn = std::function<void(Callback onChanged)>;

    static void Register(ToLobbyFn toLobby);
    static bool IsRegistered();

    static void ToLobby(Callback onChanged);
};
