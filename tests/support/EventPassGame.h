#pragma once

#include <gtest/gtest.h>

#include "Tessary/State/UIStateManager.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "rules/EventPass.h"
#include "support/ProgramRun.h"
#include "userdata/EventPass.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "ui/toggler/Toggler.h"
#include "platform/engine/WeakRef.h"

namespace testsupport {

// The game in its lobby on a manual wall clock, the event pass unlocked and its event Opened.
class EventPassGame : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 30.0;

    void SetUp() override {
        run.Launch();
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan());
        ASSERT_TRUE(run.ReachRunningWorld());
        Core().playInfo()->unlocks.push_back("Unlock_Event_Pass");
        ASSERT_EQ(Logic::EventPass::GetState(), PassState::Opened);
        wType = Core().world()->GetCurEventWorldType().value_or(WorldType::Main);
        ASSERT_NE(wType, WorldType::Main);
    }
    void TearDown() override {
        run.Shutdown();
        platform::WallClock::Install(nullptr);
    }

    static UserData::UserDataCore& Core() { return *User::data(); }
    static UserData::EventPass& Record() { return Core().pass()->eventPass; }
    static bool On(const platform::WeakRef<UI::Toggler>& toggler) { return toggler && toggler->_toggle; }
    template <class T>
    static T* Top() {
        const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
        return screen != nullptr ? dynamic_cast<T*>(screen->CurPopup) : nullptr;
    }
    // Game and wall time together, a frame at a time, so the play timer's second ticks see the new wall time.
    void Pass(int seconds) {
        clock->Advance(platform::TimeSpan::FromSeconds(seconds));
        for (int i = 0; i < 40; ++i) run.Step();
    }
    void Frames(double seconds) { (void)run.RunUntil([] { return false; }, seconds); }
    // The open period ends with a pass level reached, so the end rewards wait.
    void EndOpenPeriod(int lv = 1) {
        Record().lv = lv;
        Pass(Record().passTime.GetOpenLeftTime());
        ASSERT_EQ(Logic::EventPass::GetState(), PassState::Rewardable);
    }

    ProgramRun run{FRAME};
    platform::ManualWallClock* clock = nullptr;
    WorldType wType = WorldType::Main;
};

}  // namespace testsupport
