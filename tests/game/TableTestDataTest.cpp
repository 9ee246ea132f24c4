/*
 * Looks up one table first with its asset present and then with the asset root pointing at a
 * folder without tables, and compares what is logged. One log capture spans both halves, so the
 * counts in the second half also cover the first.
 */
#include <gtest/gtest.h>

#include "Tessary/table/TableAssetLoader.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/TempHome.h"
#include "tables/TableTestData.h"
#include "tables/generated/TableAccess.h"

using platform::LogLevel;
using Tessary::Table::TableAccess;

namespace {

class TableTestDataTest : public testsupport::FreshEngineTest {
protected:
    // The root is set through a static call and would outlast the test, so it is cleared before
    // the base class tears down.
    void TearDown() override {
        Tessary::Table::TableAssetLoader::SetRoot({});
        FreshEngineTest::TearDown();
    }
};

TEST_F(TableTestDataTest, LookupsMissQuietlyAndOnlyAMissingAssetIsSaidOnce) {
    platform::LogCapture log;
    ASSERT_NE(TableAccess::GetTableTest(), nullptr);
    EXPECT_NE(TableAccess::GetTableTestData("TEST_VALUE"), nullptr);
    EXPECT_EQ(TableAccess::GetTableTestData("NOT_THERE"), nullptr);

    testsupport::TempHome home;
    // Dropping the singletons makes the next access load again; otherwise the table loaded above
    // could still answer in spite of the new root.
    Tessary::SingletonRegistry::ResetAll();
    Tessary::Table::TableAssetLoader::SetRoot(home.folder / "no-tables");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(TableAccess::GetTableTest(), nullptr);
    EXPECT_EQ(TableAccess::GetTableTestData("TEST_VALUE"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Both calls above fail on the same asset, yet only one Error is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The table asset TableTest is missing"));
}

}  // namespace
