#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseUIState.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/Time.h"
#include "support/ProgramRun.h"
#include "support/ScreenProbe.h"

namespace progressiontest {

constexpr double FRAME = 1.0 / 60.0;

// Hears the UI bus, with the game time of each message.
class Ear : public Tessary::BaseUISubState {
public:
    static inline std::vector<std::pair<std::string, float>> heard;
    void OnEvent(Tessary::EventMessage* msg) override {
        BaseUISubState::OnEvent(msg);
        if (msg != nullptr) heard.emplace_back(msg->Msg, platform::Time::time());
    }
    static int Count(const std::string& name) {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const auto& h) { return h.first == name; }));
    }
    // The time of the first hearing of the name after `after`; -1 when none.
    static float At(const std::string& name, float after = -1.0f) {
        for (const auto& [msg, time] : heard) {
            if (msg == name && time > after) return time;
        }
        return -1.0f;
    }
};

template <class T>
T* Popup() {
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    if (screen == nullptr || !screen->PopupFSM) return nullptr;
    for (auto* state : screen->PopupFSM->CurrentStates) {
        if (auto* found = dynamic_cast<T*>(state)) return found;
    }
    return nullptr;
}

// The shipped game in the lobby's running main world of a new player, with an ear on the UI bus.
class ProgressionRun : public ::testing::Test {
protected:
    void SetUp() override {
        Ear::heard.clear();
        run.Launch();
        ASSERT_TRUE(run.ReachRunningWorld());
        Listen();
    }
    static void Listen() { (void)Tessary::UIStateManager::Instance()->AddSubStateImmediately<Ear>(); }
    void Step(double seconds) { run.engine->StepFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
    static testsupport::ScreenProbe Probe(const std::string& path) { return testsupport::ScreenProbe(path); }

    testsupport::ProgramRun run{FRAME};
};

}  // namespace progressiontest
