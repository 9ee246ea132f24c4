/*
 * Checks the schedule that repeats the event worlds in a fixed cycle. The first fixture loads a
 * table of three events and asks, for times around the slot borders, which event runs, in which
 * cycle, and when the last and next ones open. The second fixture installs a manual clock and
 * checks how a date text becomes the base time of the schedule. Times are in milliseconds, while
 * the terms in the table are in seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/time/TimeMan.h"
#include "platform/engine/LogCapture.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/EventCycleInfo.h"
#include "tables/WorldInfo.h"

using Tables::EventCycleInfo;

namespace {

// Three event slots of 100, 200 and 300 seconds: a 600-second cycle.
constexpr const char* WORLD_INFO_600 =
    "DB_FIELD_NAMES,worldName,worldType,money,packer,scrap,mainCurrency,manLvUpCurrency,subQuestSprite,openTerm,"
    "closeTerm,firstMoney,secondMoney,thirdMoney,multipleValue\n"
    "DB_FIELD_TYPES,string,enum_WorldType,enum_BigsetKind,enum_BigsetKind,enum_CurrencyType,enum_CurrencyType,"
    "enum_CurrencyType,string,int,int,string,string,string,double\n"
    "WorldInfo_0,,Main,Money,PackerMoney,Scrap,Money,GoldHammer,,0,0,,,,0\n"
    "WorldInfo_1,,GoldMine,Gold,PackerGold,GoldmineScrap,Gold,PickAxe,,60,40,,,,0\n"
    "WorldInfo_2,,Galaxy,Star,PackerStar,StarScrap,Star,Cube,,150,50,,,,0\n"
    "WorldInfo_3,,DiamondMine,Diamond,PackerDia,DiamineScrap,Diamond,Drill,,200,100,,,,0\n";

// The cases are written as distances from B, because the schedule depends on the time elapsed
// since the base.
constexpr int64_t B = 1'700'000'000'000;  // any base time

class EventCycleInfoTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        tables.Add<Tessary::Table::TableWorldInfo>("WorldInfo", WORLD_INFO_600);
    }
    testsupport::TableFixtures tables;
};

TEST_F(EventCycleInfoTest, CycleTermsComeFromTheEventRowsInOrder) {
    // A term is the open time plus the close time of a row: 60 + 40, 150 + 50 and 200 + 100. The
    // Main row adds no term, so four rows give three events.
    EXPECT_EQ(Tables::WorldInfo::GetCycleTerms(), (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(Tables::WorldInfo::GetTotalCycleTerm(), 600);
    EXPECT_EQ(Tables::WorldInfo::GetEventCount(), 3);
}

TEST_F(EventCycleInfoTest, EventNumberCycleAndOpeningsAcrossTheSlotBoundaries) {
    // One moment and the answers expected for it. For B + 450'000 the elapsed 450 s pass slot 1
    // (100 s) and slot 2 (200 s), leaving 150 s inside slot 3, which opened at 300 s and ends at
    // 600 s. A moment before the base is answered like the base itself.
    struct Case {
        int64_t now;
        int eventNo;
        int cycle;
        int64_t lastOpen;
        int64_t nextOpen;
    };
    const Case cases[] = {
        {B - 1, 1, 0, B, B + 100'000},
        {B, 1, 0, B, B + 100'000},
        {B + 100'000, 1, 0, B, B + 100'000},  // exactly the end of slot 1 still belongs to it
        {B + 100'999, 1, 0, B, B + 100'000},  // whole seconds only
        {B + 101'000, 2, 0, B + 100'000, B + 300'000},
        {B + 450'000, 3, 0, B + 300'000, B + 600'000},  // the last slot opens cycle 1 next
        {B + 600'000, 1, 1, B + 600'000, B + 700'000},  // remainder 0: event 1 of cycle 1
    };
    for (const Case& c : cases) {
        // Prints the distance from B with a failure, so the failing row can be found.
        SCOPED_TRACE(c.now - B);
        const EventCycleInfo info = EventCycleInfo::New(c.now, B);
        EXPECT_EQ(info.eventNo, c.eventNo);
        EXPECT_EQ(info.cycleCount, c.cycle);
        EXPECT_EQ(EventCycleInfo::GetLastOpenTs(c.now, B), c.lastOpen);
        EXPECT_EQ(EventCycleInfo::GetNextOpenTs(c.now, B), c.nextOpen);
        // One step ahead is the same as the call without a count.
        EXPECT_EQ(EventCycleInfo::GetNextOpenTs(c.now, B, 1), c.nextOpen);
    }
}

TEST_F(EventCycleInfoTest, OpeningsSeveralSlotsAhead) {
    const int64_t now = B + 450'000;  // event 3, opened at B + 300 s
    // Steps are counted from the opening of the current slot at 300 s: the first leads to 600 s,
    // the second to 700 s.
    EXPECT_EQ(EventCycleInfo::GetNextOpenTs(now, B, 2), B + 700'000);
    EXPECT_EQ(EventCycleInfo::GetNextOpenTs(now, B, 3), B + 900'000);     // one whole cycle after the opening
    // Nine of the ten steps are three whole cycles, 300 + 3 * 600 = 2100 s; the tenth passes slot
    // 3 with its 300 s and reaches 2400 s.
    EXPECT_EQ(EventCycleInfo::GetNextOpenTs(now, B, 10), B + 2'400'000);  // slot 1 of cycle 4
    // From slot 1 the four openings are at 100, 300, 600 and 700 s.
    EXPECT_EQ(EventCycleInfo::GetNextOpenTs(B + 10'000, B, 4), B + 700'000);
}

TEST_F(EventCycleInfoTest, NextEventNumberWrapsToTheFirst) {
    // Without a second argument the number of events comes from the table, here 3; with one, the
    // given count decides where to wrap.
    EXPECT_EQ(EventCycleInfo::GetNextEventNo(1), 2);
    EXPECT_EQ(EventCycleInfo::GetNextEventNo(3), 1);
    EXPECT_EQ(EventCycleInfo::GetNextEventNo(3, 3), 1);
    EXPECT_EQ(EventCycleInfo::GetNextEventNo(2, 3), 3);
}

TEST_F(EventCycleInfoTest, TimeLeftOfTheOpenAndClosePhases) {
    // Slot 1: open 60 s, close 40 s.
    EXPECT_EQ(Tables::WorldInfo::GetLeftOpenTime(1, B, B + 30'500), 30);
    // 59'999 ms count as 59 s, so one second is left. The phase is over as soon as the rest
    // reaches 0.
    EXPECT_FALSE(Tables::WorldInfo::IsOverOpen(1, B, B + 59'999));
    EXPECT_EQ(Tables::WorldInfo::GetLeftOpenTime(1, B, B + 60'000), 0);
    EXPECT_TRUE(Tables::WorldInfo::IsOverOpen(1, B, B + 60'000));
    // The rest is not held at 0 but goes negative once the phase has passed.
    EXPECT_EQ(Tables::WorldInfo::GetLeftOpenTime(1, B, B + 61'000), -1);
    // The close phase ends with the slot, so its rest is measured against 60 + 40 = 100 s.
    EXPECT_EQ(Tables::WorldInfo::GetLeftCloseTime(1, B, B + 100'000), 0);
    EXPECT_TRUE(Tables::WorldInfo::IsOverCycle(1, B, B + 100'000));
    EXPECT_FALSE(Tables::WorldInfo::IsOverCycle(1, B, B + 99'000));
}

TEST_F(EventCycleInfoTest, AnEventNumberWithoutARowIsReported) {
    // Created before the lookup, so that it catches the error the lookup logs.
    platform::LogCapture log;
    EXPECT_EQ(Tables::WorldInfo::Get(7), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "잘못된 no 7"));
}

TEST_F(EventCycleInfoTest, ACycleWithoutEventRowsStaysAtTheFirstSlotInsteadOfDividingByZero) {
    // Takes the place of the table loaded in SetUp. With the Main row alone the cycle length is 0,
    // and a remainder by it would be undefined.
    testsupport::TableFixtures onlyMain;
    onlyMain.Add<Tessary::Table::TableWorldInfo>(
        "WorldInfo",
        "DB_FIELD_NAMES,worldName,worldType,money,packer,scrap,mainCurrency,manLvUpCurrency,subQuestSprite,"
        "openTerm,closeTerm,firstMoney,secondMoney,thirdMoney,multipleValue\n"
        "DB_FIELD_TYPES,string,enum_WorldType,enum_BigsetKind,enum_BigsetKind,enum_CurrencyType,enum_CurrencyType,"
        "enum_CurrencyType,string,int,int,string,string,string,double\n"
        "WorldInfo_0,,Main,Money,PackerMoney,Scrap,Money,GoldHammer,,0,0,,,,0\n");
    platform::LogCapture log;
    const EventCycleInfo info = EventCycleInfo::New(B + 5'000'000, B);
    EXPECT_EQ(info.eventNo, 1);
    EXPECT_EQ(info.cycleCount, 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "The event cycle has no length"));
}

// The base time on the game clock, read with the one zone offset the game clock took at start.
class EventBaseTimeTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The manual clock has to be in place before TimeMan starts, because the game clock takes
        // its zone offset then and keeps it. The fixture does not own the object behind this
        // pointer.
        clock = &platform::WallClock::InstallManual(
            platform::DateTime(2024, 3, 30, 12, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(1));
        TimeMan::In()->Init();
    }
    void TearDown() override {
        // Takes the manual clock out again, so that later tests do not run on its frozen date.
        platform::WallClock::Install(nullptr);
        FreshEngineTest::TearDown();
    }
    // Milliseconds since the Unix epoch for a full UTC hour. A tick is 100 ns, so 10'000 ticks
    // make one millisecond.
    static int64_t Js(int y, int mo, int d, int h) {
        return (platform::DateTime(y, mo, d, h, 0, 0, platform::DateTimeKind::Utc).Ticks() -
                platform::DateTime::UnixEpochTicks) /
               10'000;
    }
    platform::ManualWallClock* clock = nullptr;
};

TEST_F(EventBaseTimeTest, AWallClockTextOpensNineHoursLaterOnEveryDeviceAndADaylightChangeMovesNothing) {
    const auto before = EventCycleInfo::ToBaseTs("2024-03-01 00:00:00");
    ASSERT_TRUE(before);
    // A text without a zone is taken as written and moved by nine hours: 00:00 becomes 09:00,
    // whatever offset the clock has.
    EXPECT_EQ(*before, Js(2024, 3, 1, 9));
    // Summer time begins while the game runs: the game clock keeps its offset, and so does the schedule.
    clock->SetOffset(platform::TimeSpan::FromHours(2));
    EXPECT_EQ(EventCycleInfo::ToBaseTs("2024-03-01 00:00:00"), before);
    // The T separator, the month-first form and the bare date, read as midnight, give the same
    // base as the first spelling.
    EXPECT_EQ(EventCycleInfo::ToBaseTs("2024-03-01T00:00:00"), before);
    EXPECT_EQ(EventCycleInfo::ToBaseTs("03/01/2024 00:00:00"), before);
    EXPECT_EQ(EventCycleInfo::ToBaseTs("2024-03-01"), before);
}

TEST_F(EventBaseTimeTest, AZonedTextNamesOneInstantTakenWithTheGameClocksOffset) {
    // 00:00 UTC + 9 h is 10:00 on a game clock one hour ahead of UTC.
    EXPECT_EQ(EventCycleInfo::ToBaseTs("2024-03-01T00:00:00Z"), Js(2024, 3, 1, 10));
    // 09:00 at +09:00 is the same instant as 00:00 UTC, so the result must match the line above.
    EXPECT_EQ(EventCycleInfo::ToBaseTs("2024-03-01T09:00:00+09:00"), Js(2024, 3, 1, 10));
    clock->SetOffset(platform::TimeSpan::FromHours(2));
    EXPECT_EQ(EventCycleInfo::ToBaseTs("2024-03-01T00:00:00Z"), Js(2024, 3, 1, 10));
}

TEST_F(EventBaseTimeTest, TextsThatNameNoDateGiveNoBase) {
    // These fail for different reasons: no text, a word, month 13, a day February lacks even in a
    // leap year, hour 25, and trailing characters after a valid date.
    for (const char* text :
         {"", "tomorrow", "2024-13-01 00:00:00", "2024-02-30", "2024-03-01 25:00:00", "2024-03-01 00:00:00 junk"}) {
        EXPECT_FALSE(EventCycleInfo::ToBaseTs(text)) << text;
    }
}

}  // namespace
