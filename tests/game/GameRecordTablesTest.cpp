/*
 * Compares the default record tables with known rows of the shipped data: worlds, factories and
 * managers. One test reads them through RecordNeighbours to prove the default registration, the
 * other asks a directly built object for keys that have no row.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "userdata/GameRecordTables.h"
#include "userdata/RecordNeighbours.h"

namespace {

using GameRecordTablesTest = testsupport::FreshEngineTest;

// The records read the shipped tables when no test registers rows of its own.
TEST_F(GameRecordTablesTest, TheRecordsReadTheShippedTablesByDefault) {
    const IRecordTables& tables = RecordNeighbours::Tables();
    EXPECT_EQ(tables.GetWorldType("World_1_1"), WorldType::Main);
    EXPECT_EQ(tables.GetWorldType("World_1000_1"), WorldType::GoldMine);
    EXPECT_EQ(tables.GetChapter("World_1_1"), "Chapter_1");
    // Only the sign is pinned, so the start money can be retuned freely.
    EXPECT_GT(tables.GetStartMoney(), 0.0f);

    const auto factories = tables.GetWorldFactories("World_1_1");
    ASSERT_FALSE(factories.empty());
    EXPECT_EQ(factories.front(), "Factory_1_1_1");
    const auto first = tables.GetFactory("Factory_1_1_1");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->factoryType, FactoryType::Dismantle);
    EXPECT_EQ(first->order, 1);

    // The grade column counts from 1, the enumeration from 0.
    const auto legend = tables.GetManager("Managers_13");
    ASSERT_TRUE(legend.has_value());
    EXPECT_EQ(legend->grade, ManagerGrade::Legend);
    // With two grades checked, a conversion that forgets to subtract one from the column fails on
    // both rows.
    EXPECT_EQ(tables.GetManager("Managers_1")->grade, ManagerGrade::Rare);
}

TEST_F(GameRecordTablesTest, AKeyWithoutARowAnswersNone) {
    platform::LogCapture log;
    const GameRecordTables tables;
    EXPECT_FALSE(tables.GetWorldType("World_9_9").has_value());
    EXPECT_FALSE(tables.GetFactory("Factory_9_9_9").has_value());
    EXPECT_FALSE(tables.GetManager("Managers_999").has_value());
    // The level has no optional to leave empty, so a missing world answers 0 and only the log
    // tells it from a real value.
    EXPECT_EQ(tables.GetWorldLevel("World_9_9"), 0);
    for (const char* key : {"World_9_9", "Factory_9_9_9", "Managers_999"})
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, key)) << key;  // each miss names its key
}

}  // namespace
