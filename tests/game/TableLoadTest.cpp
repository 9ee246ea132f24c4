// Loading every table the build holds, as the game loads them (typed cells, every row's Initialize), logs nothing:
// no cell that does not fit its column, no row that looks up a key its table lacks.
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "tables/generated/TableAccess.h"

namespace {

class TableLoadTest : public testsupport::FreshEngineTest {};

TEST_F(TableLoadTest, EveryTableLoadsWithoutACellError) {
    platform::LogCapture log;
    for (const auto& [name, load] : Tessary::Table::TableAccess::GetAllTables()) {
        EXPECT_NE(load(), nullptr) << name << " does not load";
    }
    for (const auto& line : log.Lines()) {
        if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
    }
}

}  // namespace
