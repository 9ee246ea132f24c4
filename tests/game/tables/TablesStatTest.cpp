/*
 * Finds stat rows by their STAT value instead of their row key. It covers two rows sharing one
 * stat, repeated lookups and a stat with no row.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Stat.h"
#include "tables/TableStatData.h"

namespace {

using namespace Tessary::Table;

class TablesStatTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;
};

TEST_F(TablesStatTest, RowsAreFoundByTheirStatAndAMissIsReportedEachTime) {
    // Stat_First and Stat_Second both carry F_TouchATK; the earlier row is the one found.
    sheets.Use<TableStat>(
        "Stat",
        "DB_FIELD_NAMES,localizeKey,stat,mainSpriteName,spriteGoldMine,spriteGalaxy,spriteDiamondMine,unit,"
        "statCalcType\n"
        "DB_FIELD_TYPES,string,enum_STAT,string,string,string,string,string,enum_StatCalcType\n"
        "Stat_First,,F_TouchATK,,,,,,Mul\nStat_Second,,F_TouchATK,,,,,,Sum\nStat_Crit,,MS_Crit,,,,,%,Sum\n");
    const TableStatData* touch = Tables::Stat::Get(STAT::F_TouchATK);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->Key(), "Stat_First");
    // A second ask returns the same row object, not a copy.
    EXPECT_EQ(Tables::Stat::Get(STAT::F_TouchATK), touch);
    EXPECT_EQ(Tables::Stat::Get(STAT::MS_Crit)->statCalcType(), StatCalcType::Sum);
    platform::LogCapture log;
    // Asked twice on purpose: two misses must log two errors, whereas reporting a miss once and
    // then staying quiet would leave the count at 1.
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(Tables::Stat::Get(STAT::R_LvUpCost), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "R_LvUpCost 이 일치하는 데이터가 없습니다."));
}

}  // namespace
