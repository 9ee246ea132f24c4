/*
 * Checks when alarms fire, when they stay silent and which removal message they leave on the game
 * bus. Tests step the engine in tenths of a second, and a listener on the bus notes the key of
 * each removal it hears. An Alarm is tried on its own first, then through AlarmState, which takes
 * SetAlarm messages, holds one alarm for a key and cancels what is left when it goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/Alarm.h"
#include "platform/engine/Time.h"
#include "rules/AlarmState.h"
#include "support/FreshEngineTest.h"

namespace {

// Hears the removal messages on the game bus.
class Listener : public Tessary::BaseGameSubState {
public:
    // Static, because the bus creates the listener by type and tests read the list without an
    // instance. SetUp empties it, or keys from an earlier test would remain.
    static inline std::vector<std::string> removed;
    void OnEvent(Tessary::EventMessage* msg) override {
        std::string key;
        // A removal whose payload is not a string fails the cast and is left out.
        if (msg->Msg == EventName::UI::RemoveAlarm && Tessary::TryCast(msg->InParams, key)) removed.push_back(key);
    }
};

class AlarmTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        Listener::removed.clear();
        (void)Game()->AddSubStateImmediately<Listener>();
    }
    static Tessary::GameStateManager* Game() { return Tessary::GameStateManager::Instance(); }
    // Tenths of a second of game time.
    void Tenths(int n) { engine->StepFrames(n, 0.1); }
};

TEST_F(AlarmTest, AnAlarmFiresOneSecondAfterItsLeftTimeOnGameTime) {
    struct Case {
        int left;
        int firesAtTenths;
    };
    // The extra second is added to the left time: 0 fires at 1 s, which is 10 tenths, and 10 fires
    // at 11 s, which is 110 tenths.
    for (const Case c : {Case{0, 10}, Case{10, 110}}) {
        SCOPED_TRACE(c.left);
        Listener::removed.clear();
        int ran = 0;
        Alarm alarm("Research_" + std::to_string(c.left), c.left, [&ran] { ++ran; });
        // Stops one step short, then takes two. The due time is thus crossed with a step to spare,
        // and rounding in the sum of 0.1 steps cannot decide the result.
        Tenths(c.firesAtTenths - 1);
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(Listener::removed.empty());
        Tenths(2);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(Listener::removed, std::vector<std::string>{alarm.key});
    }
}

TEST_F(AlarmTest, AlarmsStandStillWhileTheTimeScaleIsZero) {
    int ran = 0;
    Alarm alarm("Research_A", 0, [&ran] { ++ran; });
    platform::Time::timeScale(0.0f);
    // Five seconds pass in steps while the alarm is due after one, so any use of unscaled time
    // would fire it here.
    Tenths(50);
    EXPECT_EQ(ran, 0);
    platform::Time::timeScale(1.0f);
    Tenths(11);
    EXPECT_EQ(ran, 1);
}

TEST_F(AlarmTest, ACancelledAlarmSendsNothingAndOneWithoutActionStillSendsItsRemoval) {
    int ran = 0;
    Alarm cancelled("Research_A", 1, [&ran] { ++ran; });
    Alarm silent("Research_B", 1, nullptr);
    cancelled.OnExit();
    // Both alarms are due at 2 s, so 2.5 s is enough to show that the cancelled one stays silent.
    Tenths(25);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Listener::removed, std::vector<std::string>{"Research_B"});
}

TEST_F(AlarmTest, TheAlarmStateReplacesByKeyForgetsFiredAlarmsAndCancelsAllOnExit) {
    auto* state = Game()->AddSubStateImmediately<SubState::AlarmState>();
    std::vector<std::string> ran;
    // Taking std::function here gives every lambda the same type before it is sent, as a payload
    // is matched by its type.
    const auto set = [](const std::string& key, int left, std::function<void()> action) {
        Tessary::GameStateManager::Send(EventName::UI::SetAlarm, key, left, action);
    };
    set("Research_A", 5, [&ran] { ran.push_back("A-old"); });
    set("Research_A", 0, [&ran] { ran.push_back("A"); });
    set("Research_B", 3, [&ran] { ran.push_back("B"); });
    Tessary::GameStateManager::Send(EventName::UI::SetAlarm, std::string("Research_C"));  // another shape
    // Four messages leave two alarms: the second Research_A takes the place of the first, and
    // Research_C is not accepted without a time and an action.
    EXPECT_EQ(state->alarms.size(), 2u);

    // The alarm's own removal message takes it out of the state while its routine still runs.
    Tenths(11);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
    EXPECT_EQ(state->alarms.count("Research_A"), 0u);

    Game()->RemoveSubStateImmediately<SubState::AlarmState>();
    EXPECT_TRUE(state->alarms.empty());
    // By now 11.1 s have passed in total, well beyond the 4 s of Research_B and the 6 s of the
    // replaced Research_A, so both would have run if still alive.
    Tenths(100);
    EXPECT_EQ(ran, std::vector<std::string>{"A"});
}

}  // namespace
