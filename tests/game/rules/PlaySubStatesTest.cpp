/*
 * Three sub-states are added to the running game state and driven by events and by simulated
 * seconds: one raises research alarms, one rolls for burning, and one hands out turns to speak.
 * Fakes stand in for the banner and the speech bubbles and write down each call, so the tests can
 * check order as well as number. What the alarm state picks up on entry must be on the record
 * before the state is added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "core/Rands.h"
#include "game/world/StatFixture.h"
#include "rules/AlarmState.h"
#include "rules/BurningState.h"
#include "rules/ManagerTalkState.h"
#include "flow/IAlarmBanner.h"
#include "ui/UITool.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/UserConfig.h"
#include "rules/Burner.h"
#include "rules/IManagerTalkBox.h"

namespace {

using Tessary::GameStateManager;

// Keeps each text in the order shown, so the size of the list is the number of alarms that reached
// the player.
class CountingBanner : public IAlarmBanner {
public:
    void Show(const std::string& text, const ISprite*) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class PlaySubStatesTest : public testsupport::StatTest {
protected:
    static GameStateManager* Game() { return GameStateManager::Instance(); }
};

TEST_F(PlaySubStatesTest, EnteringTheAlarmStateSetsOneAlarmPerRunningResearch) {
    auto banner = std::make_shared<CountingBanner>();
    UITool::alarmBanner(banner);
    data->labInfo()->AddLaboratory("Lab_1");
    // Lab_2 stays idle on purpose: two laboratories but one running research must give one alarm.
    data->labInfo()->AddLaboratory("Lab_2");
    data->labInfo()->SetResearch("Lab_1", "R_Atk");  // 60 s
    // The running research is turned into alarms on entry, so SetResearch has to come before this
    // line.
    auto* alarms = Game()->AddSubStateImmediately<SubState::AlarmState>();
    ASSERT_EQ(alarms->alarms.size(), 1u);
    // The alarm is due at 61 seconds, the 60 of the research plus one. At 60 the banner is still
    // empty, and at 62 it has been shown once and the alarm has left the list.
    Seconds(60);
    EXPECT_TRUE(banner->shown.empty());
    Seconds(2);
    EXPECT_EQ(banner->shown.size(), 1u) << "at the time left plus one second";
    EXPECT_TRUE(alarms->alarms.empty());

    // A research finished while the player was away alarms a second after entry.
    clock->Advance(platform::TimeSpan::FromDays(3));
    // Only a fresh entry looks at the research again, so the state is removed and added back. The
    // pointer is taken anew because the old one belongs to the removed state.
    Game()->RemoveSubStateImmediately(alarms);
    alarms = Game()->AddSubStateImmediately<SubState::AlarmState>();
    Seconds(2);
    EXPECT_EQ(banner->shown.size(), 2u);
}

TEST_F(PlaySubStatesTest, ANegativeTimeLeftAlarmsASecondLater) {
    auto* alarms = Game()->AddSubStateImmediately<SubState::AlarmState>();
    int ran = 0;
    // A time left of -500 counts as none left, so the callback runs once after the extra second
    // instead of being dropped or staying in the list.
    GameStateManager::Send(EventName::UI::SetAlarm, std::string("R_X"), -500, std::function<void()>([&] { ++ran; }));
    Seconds(2);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(alarms->alarms.empty());
}

class BurningStateTest : public PlaySubStatesTest {
protected:
    void SetUp() override {
        PlaySubStatesTest::SetUp();
        // A fixed seed makes the rolls, and with them the number of fires, repeat from run to run.
        Rands::SetSeed(29);
        (void)Game()->AddSubStateImmediately<SubState::BurningState>();
        burner = Place<Burner>("Manager");
        burner->OnEnter([](bool) {});
    }
    // Rolls n hits on a burner that is put out after each, and counts the fires.
    int Fires(const char* facKey, int n) {
        int fires = 0;
        for (int i = 0; i < n; ++i) {
            GameStateManager::Send(EventName::World::OnTryBurning, std::string(facKey), burner);
            if (burner->IsBurning()) ++fires;
            // Put out after every hit, because a burner that is alight is not rolled again;
            // without this, the first fire would be counted for all the hits that follow.
            burner->OnStopBurning();
        }
        return fires;
    }
    Burner* burner = nullptr;
};

TEST_F(BurningStateTest, TheChanceIsTheResearchRateInTheMainWorldOnly) {
    EXPECT_EQ(Fires("F_Dig", 200), 0) << "no research, no fire";
    Research("Research_Dismantle_3", 1);  // 0.25
    const int fires = Fires("F_Dig", 400);
    // At a rate of 0.25, 400 hits give about 100 fires. The limits of 60 and 140 leave more than
    // four standard deviations on either side, so the test checks the rate without hanging on one
    // sequence of rolls.
    EXPECT_GT(fires, 60);
    EXPECT_LT(fires, 140);
    // With the rate at 1.0 each hit on F_Dig burns, so the zeros for the other two lines cannot be
    // bad luck.
    Research("Research_Dismantle_3", 4);  // 1.0
    EXPECT_EQ(Fires("F_Dig", 200), 200);
    EXPECT_EQ(Fires("F_EDig", 200), 0) << "an event world never burns";
    EXPECT_EQ(Fires("F_Sale", 200), 0) << "no research serves the sale line";
}

TEST_F(BurningStateTest, ABurnerAlightIsNotRolledAgainAndBurnsForTheResearchTime) {
    Research("Research_Dismantle_3", 4);
    Research("Research_Dismantle_4", 2);  // 5 + 1 seconds
    GameStateManager::Send(EventName::World::OnTryBurning, std::string("F_Dig"), burner);
    ASSERT_TRUE(burner->IsBurning());
    // The fire lasts 6 seconds and the second hit lands at 5. Had it started the fire anew, the
    // burner would still be alight at 7, where it is checked.
    Seconds(5);
    GameStateManager::Send(EventName::World::OnTryBurning, std::string("F_Dig"), burner);
    Seconds(2);
    EXPECT_FALSE(burner->IsBurning()) << "the second hit did not start it again";
    // The rush event carries only the burner and no facility key.
    GameStateManager::Send(EventName::Rush::OnTryRushBurning, burner);
    EXPECT_TRUE(burner->IsBurning()) << "the rush rolls the dismantle line's research";
}

// Several boxes write into one log owned by the test, which shows their calls relative to each
// other. The log is held by reference and must outlive the boxes.
class FakeTalkBox : public IManagerTalkBox {
public:
    explicit FakeTalkBox(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnStartTalk() override { _log.push_back(_name + ".start"); }
    void OnStopTalk() override { _log.push_back(_name + ".stop"); }
    const platform::Lifetime& lifetime() const override { return _life; }
    // Ends the lifetime while the object itself stays valid, so a test can let a speaker vanish
    // without leaving a dangling pointer.
    void Die() { _life.End(); }

private:
    platform::Lifetime _life;
    std::vector<std::string>& _log;
    std::string _name;
};

TEST_F(PlaySubStatesTest, OneBubbleAtATimeAndANewManagerInterrupts) {
    auto* talk = Game()->AddSubStateImmediately<SubState::ManagerTalkState>();
    std::vector<std::string> log;
    FakeTalkBox a(log, "a"), b(log, "b"), c(log, "c");
    // The parameter type converts each fake to the interface pointer before it is sent, as the
    // explicit casts do in the next test.
    const auto ask = [](IManagerTalkBox* box, ManagerTalkType type) {
        GameStateManager::Send(EventName::World::OnStartManagerTalk, box, type);
    };
    ask(&a, ManagerTalkType::Appear);  // nobody talking: an appearance waits
    ask(&a, ManagerTalkType::Attack);
    ask(&b, ManagerTalkType::Action);  // dropped while a talks
    ask(&c, ManagerTalkType::Appear);  // replaces a
    // The first appearance and the dropped action leave no line at all. When c takes over, a is
    // stopped before c starts, so two bubbles are never open together.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.stop", "c.start"}));
    EXPECT_EQ(talk->speeker(), &c);
    GameStateManager::Send(EventName::World::OnCompleteManagerTalk);
    ask(&b, ManagerTalkType::Attack);
    EXPECT_EQ(log.back(), "b.start") << "after a bubble closes the next one starts at once";

    // Closing b's bubble first frees the turn, so the silence after the next request comes from
    // the setting and not from b still talking.
    GameStateManager::Send(EventName::World::OnCompleteManagerTalk);
    data->userConfig()->manTalk = false;
    ask(&a, ManagerTalkType::Attack);
    EXPECT_EQ(log.back(), "b.start") << "manager talk switched off";
}

TEST_F(PlaySubStatesTest, ABubbleGoneWhileItTalksLeavesTheTurnFree) {
    auto* talk = Game()->AddSubStateImmediately<SubState::ManagerTalkState>();
    std::vector<std::string> log;
    FakeTalkBox a(log, "a"), b(log, "b");
    GameStateManager::Send(EventName::World::OnStartManagerTalk, static_cast<IManagerTalkBox*>(&a), ManagerTalkType::Attack);
    a.Die();  // its manager left the world mid-sentence
    EXPECT_EQ(talk->speeker(), nullptr);
    GameStateManager::Send(EventName::World::OnStartManagerTalk, static_cast<IManagerTalkBox*>(&b), ManagerTalkType::Appear);
    // The log has no a.stop: a box whose lifetime has ended is not called again, and the turn
    // simply counts as free.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start"})) << "nobody to interrupt: the appearance waits";
    GameStateManager::Send(EventName::World::OnStartManagerTalk, static_cast<IManagerTalkBox*>(&b), ManagerTalkType::Action);
    EXPECT_EQ(log.back(), "b.start");
}

}  // namespace
