/*
 * Runs the timer sub-state one second at a time and checks the messages it sends from each tick.
 * The tests change user data such as the booster, event pass or package discount, move the clock,
 * and then count lines in a journal that marks UI and game messages by prefix. The timer reports
 * changes between ticks, so whether something starts before or after Enter decides if a message is
 * expected. Game time drives the ticks, and the device clock decides what has expired.
 */
#include "rules/Timer.h"

#include <gtest/gtest.h>

#include "Tessary/Event/EventParam.h"
#include "core/time/TimeMan.h"
#include "platform/engine/Time.h"
#include "support/ProgressionTest.h"
#include "userdata/Pass.h"
#include "userdata/Shop.h"
#include "userdata/World.h"

using testsupport::Journal;

namespace {

// Starts each test with the event pass locked and the discount waiting, so neither adds messages
// unless a test sets it going.
class TimerTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        RecordQuestAndTutorial();
        rules->eventPassUnlocked = false;
        // Kept to five seconds so a test can tick through a whole discount.
        tables->defines["PACKAGE_DISCOUNT_DURATION"] = 5.0f;
        tables->defines["PACKAGE_DISCOUNT_CONDITIONALTERM"] = 1000.0f;
        core().shop()->packDiscount.baseTs = Now();  // waiting for its next discount
    }
    void Enter() {
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<SubState::Timer>(
            Tessary::EventParam<>::Share(Tessary::EventParam<>::Create(WorldType::Main)));
        // Messages sent while entering are thrown away, so later counts cover ticks alone.
        journal.clear();
    }
    // One second of game time and of the device clock.
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            // The device clock moves before game time, so the tick run by the second call already
            // sees the new second.
            Pass(1);
            Seconds(1);
        }
    }
    size_t Count(const std::string& line) const {
        size_t n = 0;
        // Whole lines are compared, prefix included, so the same event sent to the UI and to the
        // game is counted apart.
        for (const auto& l : journal) n += l == line ? 1 : 0;
        return n;
    }
    void ChargeBooster(int seconds) { core().world()->ChargeAdBooster(WorldType::Main, seconds, 100000); }
};

}  // namespace

TEST_F(TimerTest, EveryTickRefreshesTheScreensInOrder) {
    Enter();
    Tick();
    // Compares the full list of UI lines, so an extra message fails the test as much as a wrong
    // order does.
    EXPECT_EQ(Lines("ui:"), (Journal{"ui:OnRefreshAllTabNoti", "ui:OnRefreshExperimentPoint",
                                     "ui:OnRefreshGoldRushQuickButton"}));
    Tick(2);
    EXPECT_EQ(Count("ui:OnRefreshAllTabNoti"), 3u);
    // Paused: no tick comes.
    platform::Time::timeScale(0);
    journal.clear();
    // The device clock still advances three seconds here; the silence shows that ticks hang on
    // scaled game time.
    Tick(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TimerTest, TheBoosterSendsEachEdgeOnceAndItsChargeRaisesTheCondition) {
    Enter();
    // Charged after Enter, so the first tick sees the booster go from idle to running.
    ChargeBooster(3);
    Tick();
    EXPECT_EQ(Count("game:OnChargeBooster"), 1u);
    EXPECT_EQ(Count("ui:OnChargeBooster"), 1u);
    ASSERT_EQ(quest->heard.size(), 1u);
    EXPECT_EQ(testsupport::ConditionText(quest->heard[0]), "ADS/Booster/Actived/Current/1");
    // Clock moved back by three days: still running, no edge; forward by three days: one stop.
    Pass(-3 * 86400);
    Tick();
    EXPECT_EQ(Count("game:OnStopBooster"), 0u);
    // Undoes the three days back and goes three days beyond, well past the booster's end. Three
    // ticks follow, but only the first finds a change.
    Pass(6 * 86400);
    Tick(3);
    EXPECT_EQ(Count("game:OnStopBooster"), 1u);
    EXPECT_EQ(Count("game:OnChargeBooster"), 1u);
    ChargeBooster(60);
    Tick(2);
    EXPECT_EQ(Count("game:OnChargeBooster"), 2u);
    EXPECT_EQ(quest->heard.size(), 2u);
}

TEST_F(TimerTest, ABoosterRunningAtEntrySendsNoCharge) {
    // The order matters: a booster charged before Enter is the timer's starting state and not a
    // change, so neither the message nor the quest condition is sent.
    ChargeBooster(60);
    Enter();
    Tick(2);
    EXPECT_EQ(Count("game:OnChargeBooster"), 0u);
    EXPECT_TRUE(quest->heard.empty());
}

TEST_F(TimerTest, TheEventPassClosesOnlyFromOpened) {
    Enter();
    Tick();
    EXPECT_EQ(Count("ui:REFRESH_EVENT_LEFT_TIME"), 0u);  // locked

    // Slots of 3 s open and 3 s closed from now.
    tables->eventTerms = {{3, 3}, {3, 3}, {3, 3}};
    tables->baseTs = Now();
    core().pass()->eventPass.passTime.openTs = 0;
    rules->eventPassUnlocked = true;
    ASSERT_EQ(core().pass()->eventPass.GetState(), PassState::Opened);
    // The timer is entered anew with the pass already open, and Enter empties the journal, so the
    // counts below start from zero.
    Tessary::GameStateManager::Instance()->RemoveSubStateImmediately<SubState::Timer>();
    Enter();
    rules->rcvableEventEnd = [](WorldType) { return true; };  // a reward waits when the slot closes
    Tick(4);  // open for three seconds, then rewardable
    EXPECT_EQ(Count("ui:CLOSE_EVENT_PASS"), 1u);
    EXPECT_EQ(Count("game:CLOSE_EVENT_PASS"), 1u);
    // The fourth tick, on which the pass closes, still sends its refresh, so there are four and
    // not three.
    EXPECT_EQ(Count("ui:REFRESH_EVENT_LEFT_TIME"), 4u);
    rules->rcvableEventEnd = [](WorldType) { return false; };
    Tick(1);  // rewardable to closed: nothing more
    EXPECT_EQ(Count("ui:CLOSE_EVENT_PASS"), 1u);
}

TEST_F(TimerTest, TheDiscountSendsItsStartAndItsStopOnce) {
    Enter();
    core().shop()->packDiscount.StartDiscount("Shop_Main_Pack", Now());
    Tick(2);
    EXPECT_EQ(Count("ui:OnStartPackageDiscount"), 1u);
    // Seven seconds have now passed since the start, beyond the five set in SetUp, and the stop is
    // sent on one tick only.
    Tick(5);
    EXPECT_EQ(Count("ui:OnStopPackageDiscount"), 1u);
    EXPECT_EQ(Count("ui:OnStartPackageDiscount"), 1u);
    // Openable to waiting sends neither.
    Tick(3);
    EXPECT_EQ(Count("ui:OnStopPackageDiscount"), 1u);
}
