/*
 * Keeps one replaceable function for the move into a mini-game and forwards the move to the lobby
 * to SceneChanges, so nothing here depends on a game mode's headers.
 */
#include "ui/progression/ProgressionScenes.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "flow/SceneChanges.h"
#include "platform/engine/StaticRegistries.h"

namespace {

ProgressionScenes::ToMiniGameFn& TheMiniGameChange() {
    static ProgressionScenes::ToMiniGameFn toMiniGame;
    // The enrolment runs once, on first use, and hands over a reset and an emptiness check; the
    // comma makes the value true whatever Enrol returns.
    static const bool enrolled = (platform::StaticRegistries::Enrol(
                                      "progression scene changes", [] { TheMiniGameChange() = nullptr; },
                                      [] { return !TheMiniGameChange(); }),
                                  true);
    (void)enrolled;
    return toMiniGame;
}

}  // namespace

void ProgressionScenes::Register(ToMiniGameFn toMiniGame) { TheMiniGameChange() = std::move(toMiniGame); }

bool ProgressionScenes::IsRegistered() { return TheMiniGameChange() && SceneChanges::IsRegistered(); }

void ProgressionScenes::ToMiniGame(const std::string& worldKey, Callback onChanged) {
    if (!TheMiniGameChange()) {
        LogEx::E(Log::UI, "No scene change into the mini-game is registered");
        // onChanged is dropped without running, so a caller must not wait for it when nothing is
        // registered.
        return;
    }
    TheMiniGameChange()(worldKey, std::move(onChanged));
}

void ProgressionScenes::ToLobby(Callback onChanged) { SceneChanges::ToLobby(std::move(onChanged)); }
