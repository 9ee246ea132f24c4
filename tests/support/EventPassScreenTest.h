#pragma once

#include "platform/time/DateTime.h"
#include "platform/time/WallClock.h"
#include "rules/EventPass.h"
#include "support/WorldScreenTest.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace testsupport {

// A new player's lobby as the window draws it, on a manual wall clock inside an event's open period, with the
// event pass unlocked.
class EventPassScreenTest : public WorldScreenTest {
protected:
    void BeforeWorld() override {
        platform::WallClock::InstallManual(platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc),
                                           platform::TimeSpan());
    }
    void SetUp() override {
        WorldScreenTest::SetUp();
        if (HasFatalFailure()) return;
        User::data()->playInfo()->unlocks.push_back("Unlock_Event_Pass");
        ASSERT_EQ(Logic::EventPass::GetState(), PassState::Opened);
    }
    void TearDown() override {
        WorldScreenTest::TearDown();
        platform::WallClock::Install(nullptr);
    }
};

}  // namespace testsupport
