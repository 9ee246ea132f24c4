/*
 * Checks the record of the player's worlds, which holds a main slot, an event slot and the number
 * of the event. The tests take a slot from empty through a new world, the arrival and the leave
 * stamp to the end of an event, and then cover old versions, copies and damaged stamps. SetUp
 * prepares a new player's record, while the fixture's clock, rules and tables steer the times and
 * the choice of the next event.
 */
#include <gtest/gtest.h>

#include "core/time/TimeMan.h"
#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/SaveData.h"
#include "userdata/World.h"

using UserData::World;

namespace {

class WorldTest : public testsupport::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        world.Init();
        world.SetStartData();
    }
    World world;
};

// Both slots start from this same text. This form writes a missing key as null, unlike the
// container's whole-state JSON, which leaves such members out.
constexpr const char* EMPTY_SLOT =
    R"({"wKey":null,"junkIdx":0,"offTime":{"offTs":0},"rcvWorldReward":false,"buff":{"ts":0,"chargeTime":0},)"
    R"("isNew":true})";

}  // namespace

TEST_F(WorldTest, ANewPlayerHasTwoEmptySlotsAndTheFirstEvent) {
    EXPECT_EQ(UserData::SaveData::ToJson(world),
              std::string(R"({"main":)") + EMPTY_SLOT + R"(,"eventData":)" + EMPTY_SLOT + R"(,"eventNo":1})");
    EXPECT_TRUE(world.IsFirst(WorldType::Main));
    EXPECT_EQ(world.GetWorldKey(WorldType::Main), std::nullopt);
    EXPECT_TRUE(world.main->isNew);
    EXPECT_EQ(world.GetBoosterLeftSec(WorldType::Main), 0);
    // A stamp of 0 means that no leave was recorded and gives no term; taken as a time it would
    // give an enormous one.
    EXPECT_EQ(World::GetOfflineTermSec(TimeMan::NowJs(), 0), 0);
    EXPECT_THROW(world.GetData(static_cast<WorldType>(7)), std::out_of_range);
}

TEST_F(WorldTest, ANewWorldKeepsTheLeaveStampAndTheBoosterOfItsSlot) {
    world.OnNewWorld("World_1_1");
    // The slot's fields are all moved off their starting values first, so that the second
    // OnNewWorld shows which ones it resets and which it keeps.
    world.SetJunkNext(WorldType::Main);
    world.ReceiveWorldReward("World_1_1");
    world.OnArrivedNewWorld("World_1_1");
    world.SaveTimeOff("World_1_1");
    world.ChargeAdBooster(WorldType::Main, 600, 3600);
    const int64_t left = world.GetOffTs("World_1_1");

    world.OnNewWorld("World_1_2");
    const World::Data& slot = world.GetData(WorldType::Main);
    EXPECT_EQ(slot.wKey, "World_1_2");
    EXPECT_EQ(slot.junkIdx, 0);
    EXPECT_FALSE(slot.rcvWorldReward);
    EXPECT_TRUE(slot.isNew);
    EXPECT_EQ(slot.offTime->offTs(), left);
    // The clock has not moved since the charge, so all 600 seconds are left.
    EXPECT_EQ(world.GetBoosterLeftSec(WorldType::Main), 600);
    EXPECT_EQ(world.GetChapterKey(WorldType::Main), "Chapter_1");
    EXPECT_TRUE(world.IsFirst(WorldType::Galaxy));

    clock->Advance(platform::TimeSpan::FromSeconds(90));
    EXPECT_EQ(World::GetOfflineTermSec(TimeMan::NowJs(), world.GetOffTs("World_1_2")), 90);
}

TEST_F(WorldTest, AnEventEndEmptiesTheEventSlotAndPicksTheNextEventByThePassState) {
    struct Case {
        PassState state;
        int nowNo, before, expected;
    };
    // An open pass takes the current number, 2, and a closed one the number after it, 3. In the
    // last two rows the number before is 3 and the current one 2, so 3 shows that it was left
    // alone.
    const Case cases[] = {
        {PassState::Opened, 2, 1, 2}, {PassState::Closed, 2, 1, 3},
        {PassState::Closed, 3, 3, 1},  // after the last event of the cycle, the first
        {PassState::Locked, 2, 3, 3}, {PassState::Rewardable, 2, 3, 3},
    };
    for (const Case& c : cases) {
        world.OnNewWorld("World_1000_1");
        world.ChargeAdBooster(WorldType::GoldMine, 100, 100);
        world.eventNo = c.before;
        rules->passState = c.state;
        tables->eventNoNow = c.nowNo;
        // A new capture for each case keeps an error of one row out of the next row's count.
        platform::LogCapture log;
        world.ClearEventMode(TimeMan::NowJs());
        EXPECT_EQ(world.eventNo, c.expected) << static_cast<int>(c.state);
        EXPECT_TRUE(world.IsFirst(WorldType::GoldMine));
        EXPECT_EQ(world.eventData->buff->chargeTime, 0);
        const bool wrong = c.state == PassState::Locked || c.state == PassState::Rewardable;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), wrong ? 1u : 0u);
    }
}

TEST_F(WorldTest, SavesOfTheFirstReleasesStartAgainAtTheFirstEvent) {
    struct Case {
        const char* stored;
        int expected;
    };
    // The limit lies between 1.3.9, which restarts, and 1.4.0, which does not. A text without two
    // numeric parts, such as "1", "x.y" or the empty one, counts as no version and leaves 3.
    for (const Case& c : {Case{"1.3.9", 1}, Case{"1.0", 1}, Case{"1.4.0", 3}, Case{"2.0.0", 3}, Case{"", 3},
                          Case{"1", 3}, Case{"x.y", 3}}) {
        // Set again for each row, since a row that restarts leaves 1 behind.
        world.eventNo = 3;
        world.OnVersionChanged(c.stored, "2.1.0");
        EXPECT_EQ(world.eventNo, c.expected) << c.stored;
    }
}

TEST_F(WorldTest, ACopySharesTheLeaveStampButNotTheBooster) {
    world.OnNewWorld("World_1_1");
    world.ChargeAdBooster(WorldType::Main, 300, 3600);
    World other;
    other.Copy(&world);
    // These compare pointers, not contents: both records refer to one leave stamp, while the
    // booster is a separate object that holds the same 300 seconds.
    EXPECT_EQ(other.main->offTime, world.main->offTime);
    EXPECT_NE(other.main->buff, world.main->buff);
    EXPECT_EQ(other.main->buff->chargeTime, 300);
    EXPECT_EQ(other.main->wKey, "World_1_1");

    const auto text = UserData::SaveData::ToJson(world);
    const auto back = UserData::SaveData::FromJson(text, UserData::RecordType::Of<World>("World"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(UserData::SaveData::ToJson(*back), text);
}

TEST_F(WorldTest, DamagedStampsGiveTheLongestOrNoOfflineTermWithoutWrapping) {
    constexpr int32_t LONGEST = INT32_MAX;
    EXPECT_EQ(World::GetOfflineTermSec(TimeMan::NowJs(), INT64_MIN), LONGEST);
    // The real difference, 2^64 - 1, does not fit in 64 bits. Wrapped, it would be -1, and the
    // longest absence would read as none.
    EXPECT_EQ(World::GetOfflineTermSec(INT64_MAX, INT64_MIN), LONGEST);
    // A stamp later than now gives a negative term; here wrapping would turn the difference into
    // +1.
    EXPECT_LT(World::GetOfflineTermSec(INT64_MIN, INT64_MAX), 0);
    EXPECT_LT(World::GetOfflineTermSec(TimeMan::NowJs(), INT64_MAX), 0);
}
