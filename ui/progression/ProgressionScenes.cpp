#include "ui/progression/ProgressionScenes.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/StaticRegistries.h"

namespace {

struct Changes {
    ProgressionScenes::ToMiniGameFn toMiniGame;
    ProgressionScenes::ToLobbyFn toLobby;
};

Changes& TheChanges() {
    static Changes changes;
    static const bool enrolled = (platform::StaticRegistries::Enrol(
                                      "progression scene changes", [] { TheChanges() = {}; },
                                      [] { return !TheChanges().toMiniGame && !TheChanges().toLobby; }),
                                  true);
    (void)enrolled;
    return changes;
}

}  // namespace

void ProgressionScenes::Register(ToMiniGameFn toMiniGame, ToLobbyFn toLobby) {
    TheChanges() = {std::move(toMiniGame), std::move(toLobby)};
}

bool ProgressionScenes::IsRegistered() { return TheChanges().toMiniGame && TheChanges().toLobby; }

void ProgressionScenes::ToMiniGame(const std::string& worldKey, Callback onChanged) {
    if (!TheChanges().toMiniGame) {
        LogEx::E(Log::UI, "No scene change into the mini-game is registered");
        return;
    }
    TheChanges().toMiniGame(worldKey, std::move(onChanged));
}

void ProgressionScenes::ToLobby(Callback onChanged) {
    if (!TheChanges().toLobby) {
        LogEx::E(Log::UI, "No scene change into the lobby is registered");
        return;
    }
    TheChanges().toLobby(std::move(onChanged));
}
