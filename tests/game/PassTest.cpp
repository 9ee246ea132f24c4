/*
 * Checks the records of the passes: levels gained from experience, reward claims, the event clock
 * with its cheats, and the JSON form. The fixture fills fake tables with three event slots and the
 * pass rows of one world, and Pass(seconds) moves the time. The event has no timer of its own:
 * reading GetState carries it from phase to phase, and the reset of level and claims happens in
 * such a reading. How often and when the state is read is therefore part of what the tests check.
 */
#include <gtest/gtest.h>

#include "support/FakeProgressNeighbours.h"
#include "userdata/Pass.h"

namespace {

using UserData::EventPass;
using UserData::PassTime;

class PassTest : public testsupport::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The version a stamped clock has to carry; a fresh record starts at 1, so the two can be
        // told apart.
        tables->defines["EVENT_CYCLE_VERSION"] = 3.0f;
        // Slots of 100 + 200, 300 + 50 and 60 + 40 seconds from the base time, which is now.
        tables->baseTs = Now();
        // The first slot lasts 100 + 200 = 300 s, so the second begins at base + 300 s and the
        // third at base + 650 s.
        tables->eventTerms = {{100, 200}, {300, 50}, {60, 40}};
        // An event number leads to a world key and that to a world type. The pass rows hang on the
        // type, so event 1 uses the gold mine's.
        tables->eventWorlds = {{1, "World_1000_1"}, {2, "World_1000_2"}, {3, "World_1000_3"}};
        tables->worlds = {{"World_1000_1", WorldType::GoldMine},
                          {"World_1000_2", WorldType::Galaxy},
                          {"World_1000_3", WorldType::DiamondMine}};
        // The requirements 10, 20 and 40 are each compared with the total experience and not added
        // up, so 45 reaches all three.
        tables->eventPass[WorldType::GoldMine] = {
            {"EventPass_1", 1, 10.0}, {"EventPass_2", 2, 20.0}, {"EventPass_3", 3, 40.0}};
        base = Now();
    }
    EventPass& ep() { return core().pass()->eventPass; }
    PassTime& clockOf() { return ep().passTime; }

    int64_t base = 0;
};

TEST_F(PassTest, AFreshRecordWritesItsStartForm) {
    // ordered_json keeps the keys as written, so the order of the fields is compared along with
    // their values.
    EXPECT_EQ(nlohmann::ordered_json::parse(User::ToJson())["Pass"].dump(),
              R"({"levelPass":{"hasPass":false,"rcvs":{}},"eventPass":{"passTime":{"openTs":0,"closeTs":0,)"
              R"("eventNo":1,"cheatOffset":0,"cycleVersion":1},"lv":0,"exp":{"v":0.0,"u":0},"nRcvs":{},)"
              R"("pRcvs":{},"dPet":{"normal":{"rewards":{}},"premium":{"rewards":{}}},"rcvedRankReward":false},)"
              R"("rushPass":{"hasPass":false,"rcvs":{}}})");
}

TEST_F(PassTest, LevelsCountTheRowsWhoseRequirementIsMet) {
    // AddExp answers the number of levels gained, not the level reached.
    EXPECT_EQ(ep().AddExp(WorldType::GoldMine, 9.0), 0);
    EXPECT_EQ(ep().AddExp(WorldType::GoldMine, 1.0), 1);  // exactly the requirement counts
    EXPECT_EQ(ep().lv, 1);
    ep().lv = 0;
    ep().exp = 0.0;
    EXPECT_EQ(ep().AddExp(WorldType::GoldMine, 45.0), 3);
    EXPECT_EQ(ep().lv, 3);
    // At the top level nothing more is counted, whatever the experience.
    ep().lv = 3;
    EXPECT_EQ(ep().AddExp(WorldType::GoldMine, 1000.0), 0);
    EXPECT_EQ(ep().lv, 3);
}

TEST_F(PassTest, TheClockRunsFromLockedThroughOpenedRewardableAndClosedIntoTheNextEvent) {
    rules->eventPassUnlocked = false;
    EXPECT_EQ(ep().GetState(), PassState::Locked);
    EXPECT_EQ(clockOf().openTs, 0);

    // The first reading after the unlock ends the (empty) event once and stamps the slot of now.
    rules->eventPassUnlocked = true;
    Pass(10);
    EXPECT_EQ(ep().GetState(), PassState::Opened);
    // The stamp is the start of the slot and not the moment of the unlock. Ten seconds in, 90 of
    // the 100 s are left and the progress is 10 / 100.
    EXPECT_EQ(clockOf().openTs, base);
    EXPECT_EQ(clockOf().eventNo, 1);
    EXPECT_EQ(clockOf().closeTs, 0);
    EXPECT_EQ(clockOf().cycleVersion, 3);
    EXPECT_EQ(clockOf().GetLeftTime(), 90);
    EXPECT_DOUBLE_EQ(clockOf().GetProgress(), 0.1);

    // 25 meets the requirements 10 and 20 but not 40.
    ep().AddExp(WorldType::GoldMine, 25.0);
    EXPECT_EQ(ep().lv, 2);

    // The open phase is over with a reward unclaimed: the event waits.
    bool unclaimed = true;
    rules->rcvableEventEnd = [&](WorldType w) { return unclaimed && w == WorldType::GoldMine; };
    // 10 + 91 = 101 s, one second past the open phase.
    Pass(91);
    EXPECT_EQ(ep().GetState(), PassState::Rewardable);
    EXPECT_EQ(clockOf().GetLeftTime(), 0);
    EXPECT_EQ(ep().lv, 2);
    EXPECT_DOUBLE_EQ(clockOf().GetProgress(), 1.0);

    // Claimed: the next reading resets once, the following ones do not.
    EXPECT_TRUE(ep().RcvReward("EventPass_1", EventRewardType::Normal));
    unclaimed = false;
    // With nothing left to claim, this reading closes the event: it clears level and claims and
    // stamps closeTs with the present time.
    EXPECT_EQ(ep().GetState(), PassState::Closed);
    EXPECT_EQ(ep().lv, 0);
    EXPECT_TRUE(ep().nRcvs.empty());
    const int64_t closed = clockOf().closeTs;
    EXPECT_EQ(closed, Now());
    Pass(5);
    ep().AddExp(WorldType::GoldMine, 15.0);  // a late gain in the close phase is not wiped by another reset
    EXPECT_EQ(ep().GetState(), PassState::Closed);
    EXPECT_EQ(clockOf().closeTs, closed);
    EXPECT_EQ(ep().lv, 1);
    // 10 + 91 + 5 = 106 s have passed, and the close phase runs to the slot's end at 300 s.
    EXPECT_EQ(clockOf().GetLeftTime(), 300 - 106);

    // The slot ends: the clock takes the next event's slot.
    Pass(300 - 106 + 1);
    // Now 301 s after the base, one second into the second slot. A closeTs back at 0 lets the new
    // event be closed in its turn.
    EXPECT_EQ(ep().GetState(), PassState::Opened);
    EXPECT_EQ(clockOf().eventNo, 2);
    EXPECT_EQ(clockOf().openTs, base + 300'000);
    EXPECT_EQ(clockOf().closeTs, 0);
}

TEST_F(PassTest, ASecondClaimOfARewardIsRefused) {
    EXPECT_TRUE(ep().RcvReward("EventPass_2", EventRewardType::Premium));
    EXPECT_FALSE(ep().RcvReward("EventPass_2", EventRewardType::Premium));
    EXPECT_TRUE(ep().IsRewardRcved("EventPass_2", EventRewardType::Premium));
    EXPECT_FALSE(ep().IsRewardRcved("EventPass_2", EventRewardType::Normal));
    EXPECT_EQ(ep().pRcvs.size(), 1u);
    // A value with no track behind it throws instead of answering some other track's claims.
    EXPECT_THROW(ep().GetRcvs(static_cast<EventRewardType>(2)), std::out_of_range);

    auto& level = core().pass()->levelPass;
    level.RcvReward("LevelPass_1");
    level.RcvReward("LevelPass_1");
    EXPECT_TRUE(level.IsRewardRcved("LevelPass_1"));
}

TEST_F(PassTest, TheLegacyOffsetOfTheFirstCycleIsAppliedOnce) {
    Pass(10);
    ep().GetState();
    // The reading before stamped version 3; going back to 1 makes openTs count as a stamp of the
    // old cycle.
    clockOf().cycleVersion = 1;  // a stamp from before the cycle change
    // A reward that stays claimable holds the event in Rewardable, so no reset gets in between and
    // openTs shows the offset alone.
    rules->rcvableEventEnd = [](WorldType) { return true; };
    Pass(100);
    EXPECT_EQ(ep().GetState(), PassState::Rewardable);
    // One day in milliseconds is taken off. The version becomes 3 along with it, which keeps the
    // next readings from taking off another day.
    EXPECT_EQ(clockOf().openTs, base - 86'400'000);
    EXPECT_EQ(ep().GetState(), PassState::Rewardable);
    EXPECT_EQ(ep().GetState(), PassState::Rewardable);
    EXPECT_EQ(clockOf().openTs, base - 86'400'000);
    EXPECT_EQ(clockOf().cycleVersion, 3);
}

TEST_F(PassTest, ADeviceClockSetBackShowsNoMoreThanTheTerm) {
    Pass(10);
    EXPECT_EQ(ep().GetState(), PassState::Opened);
    // The clock now stands 3590 s before the slot's start. Without a limit the open time left
    // would be 100 + 3590 = 3690 s and the progress negative.
    Pass(-3600);
    EXPECT_LE(clockOf().GetOpenLeftTime(), 100);
    EXPECT_LE(clockOf().GetCloseLeftTime(), 300);
    EXPECT_GE(clockOf().GetProgress(), 0.0);
}

TEST_F(PassTest, TheCheatsMoveTheClockOnlyInTheirStates) {
    rules->eventPassUnlocked = false;
    // While the pass is locked the cheat must leave the offset alone.
    clockOf().OnCheatSpendEventTime(2);
    EXPECT_EQ(clockOf().cheatOffset, 0);
    rules->eventPassUnlocked = true;
    Pass(10);
    clockOf().OnCheatSpendEventTime(2);
    // Two hours: 2 * 3600 * 1000 ms.
    EXPECT_EQ(clockOf().cheatOffset, 7'200'000);
    clockOf().ClearCheatTime();
    EXPECT_EQ(clockOf().cheatOffset, 0);
    EXPECT_EQ(clockOf().openTs, base);
    clockOf().OnCheatCloseEvent();
    // At 10 s into the slot 90 s are left, so a jump of 89 s stops one second short of the end.
    EXPECT_EQ(clockOf().cheatOffset, 89'000);
    EXPECT_EQ(clockOf().GetOpenLeftTime(), 1);
}

TEST_F(PassTest, RolledPetsListTheNormalTrackFirstAndKeepTheirFirstRoll) {
    tables->rewardTargets = {{"Reward_Pet_1", "Pet_1"}, {"Reward_Pet_2", "Pet_2"}};
    // The premium roll is stored before the normal ones, so the order GetPets answers cannot come
    // from the order of storing.
    ep().dPet.Set("EventPass_3", "Reward_Pet_2", EventRewardType::Premium);
    ep().dPet.Set("EventPass_1", "Reward_Pet_1", EventRewardType::Normal);
    // The same row and track again: the first roll stays, which is why Pet_2 is found on the
    // premium track alone further down.
    ep().dPet.Set("EventPass_1", "Reward_Pet_2", EventRewardType::Normal);
    EXPECT_EQ(ep().dPet.Get("EventPass_1", EventRewardType::Normal), "Reward_Pet_1");
    EXPECT_EQ(ep().GetPets(), (std::vector<std::string>{"Pet_1", "Pet_2"}));
    EXPECT_TRUE(ep().HasSamePetReward("Pet_2"));
    EXPECT_FALSE(ep().HasSamePetReward("Pet_2", EventRewardType::Normal));
    EXPECT_FALSE(ep().HasSamePetReward("Pet_3"));
}

TEST_F(PassTest, TheWholeRecordRoundTrips) {
    Pass(10);
    ep().GetState();
    ep().AddExp(WorldType::GoldMine, 20.0);
    ep().RcvReward("EventPass_1", EventRewardType::Normal);
    ep().dPet.Set("EventPass_2", "Reward_Pet_1", EventRewardType::Premium);
    core().pass()->rushPass.PurchasPass();
    auto copy = UserData::UserDataCore::FromJsonToCore(User::ToJson());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pass()->eventPass.passTime.openTs, base);
    EXPECT_TRUE(copy->pass()->rushPass.hasPass);
    // Comparing the whole text also covers the level, the claims and the rolled pet, which are not
    // checked singly.
    EXPECT_EQ(copy->ToJson(), User::ToJson());
}

}  // namespace
