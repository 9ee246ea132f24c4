/*
 * Keeps one process-wide function that moves to the lobby and calls it on request. A later
 * Register replaces the earlier function, and an empty one unregisters it.
 */
#include "flow/SceneChanges.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/StaticRegistries.h"

namespace {

SceneChanges::ToLobbyFn& TheLobbyChange() {
    static SceneChanges::ToLobbyFn toLobby;
    static const bool enrolled = (platform::StaticRegistries::Enrol(
                                      "scene changes", [] { TheLobbyChange() = nullptr; },
                                      [] { return !TheLobbyChange(); }),
                                  true);
    (void)enrolled;
    return toLobby;
}

}  // namespace

void SceneChanges::Register(ToLobbyFn toLobby) { TheLobbyChange() = std::move(toLobby); }

bool SceneChanges::IsRegistered() { return static_cast<bool>(TheLobbyChange()); }

void SceneChanges::ToLobby(Callback onChanged) {
    if (!TheLobbyChange()) {
        LogEx::E(Log::App, "No scene change into the lobby is registered");
        // The callback is dropped without being run, so a flow that waits for it should ask
        // IsRegistered first.
        return;
    }
    TheLobbyChange()(std::move(onChanged));
}
