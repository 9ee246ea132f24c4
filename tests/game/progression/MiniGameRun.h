/*
 * Replaces the mini-game's board with a recorder, so the run and its screens can be tested without
 * breaking any junk. EnterMiniGame installs the recorder and then changes the scene, and tests
 * read the calls afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "ProgressionRun.h"
#include "Tessary/BigNum/BigNum.h"
#include "Tessary/State/GameStateManager.h"
#include "modes/MiniGameRunState.h"
#include "platform/engine/Prefab.h"
#include "ui/events/IMiniDismantle.h"
#include "ui/progression/ProgressionScenes.h"

namespace progressiontest {

// The mini-game's junk as the run drives it, written down instead of shown.
class RecordingJunk : public IMiniDismantle {
public:
    // Static because the prefab builds the instance: a test holds no pointer to it and reads the
    // calls through the class.
    static inline std::vector<std::string> calls;
    void OnEnter(const std::string& worldKey) override { calls.push_back("enter:" + worldKey); }
    void RefreshJunkHpBar(const Tessary::BigNum&, const Tessary::BigNum&) override {}
    void SpawnScrap(const std::vector<std::string>&) override {}
    void OnDestroyJunk(const std::vector<std::string>&) override { calls.push_back("destroy"); }
    void GenerateGoldenNut(int count) override { calls.push_back("nuts:" + std::to_string(count)); }
    void SpawnJunk() override { calls.push_back("spawn"); }
    void TimeOut() override { calls.push_back("timeout"); }

    static void Install() {
        // The list outlives each test, so old calls are dropped before a new run.
        calls.clear();
        platform::Prefab::Register("Prefabs/Factory/MiniDismantle",
                                   [](platform::GameObject& root) { (void)root.AddComponent<RecordingJunk>(); });
    }
};

// From the lobby into the mini-game of a world, until the mini-game runs.
inline bool EnterMiniGame(testsupport::ProgramRun& run, const std::string& worldKey) {
    // The recorder has to be registered under the prefab's path before the scene change, or the
    // run would be built with whatever stood there before.
    RecordingJunk::Install();
    ProgressionScenes::ToMiniGame(worldKey, nullptr);
    return run.RunUntil([] { return Tessary::GameStateManager::Instance()->IsState<MiniGameRunState>(); });
}

}  // namespace progressiontest
