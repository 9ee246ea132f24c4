/*
 * Tests the typed reads of constants in Tables::Define against a small sheet held in memory
 * instead of the game's own table. The fixture loads that sheet before each test, and a test can
 * swap it by calling UseSheet again. The time tests also install a wall clock before they read the
 * event base, and TearDown takes it away. Missing or unreadable constants must answer a neutral
 * value and log an error, while world types out of range must throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Rands.h"
#include "core/time/ConvertJsTime.h"
#include "platform/engine/LogCapture.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Define.h"
#include "tables/TableDefineData.h"
#include "tables/generated/TableDefine.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::LogLevel;
using platform::TimeSpan;
using Tessary::Table::TableDefine;

namespace {

// The fractions tell truncation from other roundings: -2.9 must give -2, where rounding down gives
// -3. START_MONEY, EVENT_OPEN_TIME and REVIEW_APPEAR_WORLD2 have no row, and the missing-constant
// test depends on that.
constexpr const char* SHEET = R"(DB_FIELD_NAMES,value,valueStr
DB_FIELD_TYPES,float,string
OFFLINEREWARD_MAIN_MAXTIME,12.9,
OFFLINEREWARD_EVENT_MAXTIME,-2.9,
RUSH_CARDBUY1,50,
RUSH_CARDBUY2,100,
ADS_QUESTREWARD_MINRATE,2,
ADS_QUESTREWARD_MAXRATE,3,
ADS_E_QUESTREWARD_MINRATE,4,
ADS_E_QUESTREWARD_MAXRATE,5,
REVIEW_APPEAR_WORLD1,0,World_1_2
REVIEW_APPEAR_WORLD3,0,World_2_1
EVENT_CYCLE_BASETIME,0,2024-01-01 00:00:00
)";

// A zone one hour ahead of universal time in winter and two in summer (April to September), the shape of the
// central European rules without their exact switch days.
class SummerTimeClock final : public platform::WallClock {
public:
    explicit SummerTimeClock(DateTime utcNow) : now(utcNow) {}
    DateTime UtcNow() const override { return now; }
    TimeSpan UtcOffsetAt(const DateTime& utc) const override { return OffsetIn(utc.Month()); }
    TimeSpan UtcOffsetOfLocal(const DateTime& local) const override { return OffsetIn(local.Month()); }

private:
    // Goes by whole months with both ends included: January gives one hour, April and September
    // give two.
    static TimeSpan OffsetIn(int month) { return TimeSpan::FromHours(month >= 4 && month <= 9 ? 2 : 1); }
    DateTime now;
};

class DefineTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        UseSheet(SHEET);
    }
    void TearDown() override {
        platform::WallClock::Install(nullptr);
        FreshEngineTest::TearDown();
    }
    void UseSheet(const std::string& csv) {
        // The reset must come first, so that no table built from an earlier sheet goes on
        // answering when a test swaps sheets.
        Tessary::SingletonRegistry::ResetAll();
        sheets.Use<TableDefine>("Define", csv);
    }
    // The game-clock stamp of a wall-clock time: its fields counted as milliseconds since 1970.
    static int64_t GameClock(int year, int month, int day, int hour) {
        // The Utc kind keeps Convert from taking off the zone's offset, so the result is the same
        // under whichever clock is installed.
        return ConvertJsTime::Convert(DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc));
    }

    testsupport::SheetTables sheets;
};

TEST_F(DefineTest, WholeReadsTruncateTowardZeroWhileNumberReadsKeepTheFraction) {
    EXPECT_FLOAT_EQ(Tables::Define::GetNumber("OFFLINEREWARD_MAIN_MAXTIME"), 12.9f);
    EXPECT_EQ(Tables::Define::GetWhole("OFFLINEREWARD_MAIN_MAXTIME"), 12);
    EXPECT_EQ(Tables::Define::GetWhole("OFFLINEREWARD_EVENT_MAXTIME"), -2);
    EXPECT_EQ(Tables::Define::GetMaxOfflineTimeSec(WorldType::Main), 12);
    EXPECT_EQ(Tables::Define::GetMaxOfflineTimeSec(WorldType::Galaxy), -2);
    EXPECT_EQ(Tables::Define::GetWholeBig("OFFLINEREWARD_MAIN_MAXTIME"), Tessary::BigNum(12.0));
    // The expected value is 12.9f, not 12.9, because the column is a float.
    EXPECT_EQ(Tables::Define::GetBig("OFFLINEREWARD_MAIN_MAXTIME"), Tessary::BigNum(12.9f));
}

TEST_F(DefineTest, AMissingConstantLogsTheTableErrorAndAnswersTheNeutralValue) {
    platform::LogCapture log;
    EXPECT_EQ(Tables::Define::GetEventPassOpenDuration(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Table] Table Key Error Or Data was not Bind EVENT_OPEN_TIME"));
    EXPECT_FLOAT_EQ(Tables::Define::GetQuestAdImpressionRate(WorldType::Main), 0.0f);
    EXPECT_EQ(Tables::Define::GetBig("START_MONEY"), Tessary::BigNum());
    EXPECT_EQ(Tables::Define::GetText("START_MONEY"), "");
    // The review worlds keep their three places, the missing one empty, in a new list each time.
    const std::vector<std::string> expected{"World_1_2", "", "World_2_1"};
    EXPECT_EQ(Tables::Define::GetReviewWorlds(), expected);
    auto first = Tables::Define::GetReviewWorlds();
    first[0] = "changed";
    EXPECT_EQ(Tables::Define::GetReviewWorlds(), expected);
}

TEST_F(DefineTest, WorldTypesOutsideTheFourKindsAreRefused) {
    // With four kinds counted from 0, 4 is the first value past them.
    const auto other = static_cast<WorldType>(4);
    EXPECT_THROW(Tables::Define::GetMaxOfflineTimeSec(other), std::out_of_range);
    EXPECT_THROW(Tables::Define::GetQuestAdImpressionRate(other), std::out_of_range);
    EXPECT_THROW(Tables::Define::GetQuestAdBonusRate(other), std::out_of_range);
}

TEST_F(DefineTest, RushCardsCanBeBoughtTwice) {
    EXPECT_EQ(Tables::Define::GetRushCardPrice(0), 50);
    EXPECT_EQ(Tables::Define::GetRushCardPrice(1), 100);
    platform::LogCapture log;
    // Index 2 would be a third purchase: the price is 0 and an error is logged, with no exception.
    EXPECT_EQ(Tables::Define::GetRushCardPrice(2), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "러쉬카드 구매가능은 2회까지라고 했었는데 기획 바뀌었나봄"));
}

TEST_F(DefineTest, TheQuestAdvertBonusIsTheSmallOneAboutOneTimeInThree) {
    // A fixed seed makes the draws, and so the count, repeatable.
    Rands::SetSeed(19);
    int small = 0;
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        const int rate = Tables::Define::GetQuestAdBonusRate(WorldType::Main);
        ASSERT_TRUE(rate == 2 || rate == 3);
        small += rate == 2 ? 1 : 0;
    }
    // Accepts 880 to 1120 of 3000. An even choice between 2 and 3 would give about 1500 and fail.
    EXPECT_NEAR(small, draws / 3, 120);
    const int event = Tables::Define::GetQuestAdBonusRate(WorldType::DiamondMine);
    EXPECT_TRUE(event == 4 || event == 5);
}

TEST_F(DefineTest, TheEventCycleStartsAtNineOnTheGameClockInAZoneWithoutSummerTime) {
    for (const int hours : {9, -5, 0}) {
        platform::WallClock::InstallManual(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc),
                                           TimeSpan::FromHours(hours));
        // The sheet says midnight and 09:00 is expected under each offset, so the zone must not
        // show in the result.
        EXPECT_EQ(Tables::Define::GetEventCycleBaseTs(), GameClock(2024, 1, 1, 9)) << "offset " << hours;
    }
}

TEST_F(DefineTest, SummerTimeNeverMovesTheBaseOfTheSchedule) {
    platform::WallClock::Install(std::make_unique<SummerTimeClock>(DateTime(2024, 1, 20, 12, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(Tables::Define::GetEventCycleBaseTs(), GameClock(2024, 1, 1, 9));
    // The clock now says July, with an offset of two hours, while the base lies in January, with
    // one. Mixing the two offsets would move the base by an hour.
    platform::WallClock::Install(std::make_unique<SummerTimeClock>(DateTime(2024, 7, 20, 12, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(Tables::Define::GetEventCycleBaseTs(), GameClock(2024, 1, 1, 9));
}

TEST_F(DefineTest, TheBaseTimeTextIsReadInTheInvariantForms) {
    platform::WallClock::InstallManual(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(9));
    struct Case {
        const char* text;
        int64_t expected;
    };
    // Each valid text is expected nine hours later: 06:00 becomes 15:00. With the year last the
    // month comes first, so 03/05/2024 is 5 March. A day that does not exist, such as 30 February,
    // gives 0.
    const Case cases[] = {
        {"2024-03-05", GameClock(2024, 3, 5, 9)},
        {"2024/03/05 06:00", GameClock(2024, 3, 5, 15)},
        {"2024-03-05T01:00:00", GameClock(2024, 3, 5, 10)},
        {"03/05/2024 00:00:00", GameClock(2024, 3, 5, 9)},
        {"2024-02-30 00:00:00", 0},
        {"next monday", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        UseSheet(std::string("DB_FIELD_NAMES,value,valueStr\nDB_FIELD_TYPES,float,string\nEVENT_CYCLE_BASETIME,0,\"") +
                 c.text + "\"\n");
        // A new capture for each case keeps an earlier case's error from counting here.
        platform::LogCapture log;
        EXPECT_EQ(Tables::Define::GetEventCycleBaseTs(), c.expected) << c.text;
        // The error must appear exactly when the answer is 0, so a good date may not log it and a
        // bad one may not stay silent.
        EXPECT_EQ(log.Contains(LogLevel::Error, "EVENT_CYCLE_BASETIME is not a date and time"), c.expected == 0)
            << c.text;
    }
}

}  // namespace
