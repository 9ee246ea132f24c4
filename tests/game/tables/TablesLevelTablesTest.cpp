// Profit, manager and pet levels are read by position in their tables.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/ManagerUp.h"
#include "tables/PetUp.h"
#include "tables/ProfitLv.h"
#include "tables/TableManagerUpData.h"
#include "tables/TablePetUpData.h"
#include "tables/TableProfitLvData.h"

namespace {

using namespace Tessary::Table;
using Tessary::BigNum;

// Each test sets its own sheet, as the three tables treat levels differently: profit falls back to
// the last row, while manager and pet levels throw outside the table.
class TablesLevelTablesTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;
};

TEST_F(TablesLevelTablesTest, ProfitLevelsBeyondTheTableReadTheLastRowWithAWarning) {
    // The profit 2.5a is a number with a unit letter and is read as BigNum(2.5, 1u); plain 1.5
    // carries no unit.
    sheets.Use<TableProfitLv>("ProfitLv",
                              "DB_FIELD_NAMES,profitLevel,profits,require\n"
                              "DB_FIELD_TYPES,int,string,int\n"
                              "ProfitLv_1,1,1,10\nProfitLv_2,2,1.5,40\nProfitLv_3,3,2.5a,90\n");
    platform::LogCapture log;
    EXPECT_EQ(Tables::ProfitLv::GetProfitRatio(1), BigNum(1));
    EXPECT_EQ(Tables::ProfitLv::GetProfitRatio(2), BigNum(1.5));
    EXPECT_EQ(Tables::ProfitLv::GetNextLvRequireCount(2), 40);
    // Levels inside the table must stay silent, or the warnings checked below would prove nothing.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
    // Level 0 lies below the first row, yet it also reads the last one, giving 2.5a and 90 just as
    // 4 and 500 do.
    for (const int outside : {0, 4, 500}) {
        // Cleared on each turn, so the warning found must name this turn's level.
        log.Clear();
        EXPECT_EQ(Tables::ProfitLv::GetProfitRatio(outside), BigNum(2.5, 1u)) << outside;
        EXPECT_EQ(Tables::ProfitLv::GetNextLvRequireCount(outside), 90) << outside;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                                 " ProfitLv 범위 밖으로 벗어나는 상황이 있습니다. " + std::to_string(outside)));
    }
    // The required count itself is enough: level 2 asks for 40, so 40 passes and 39 fails.
    EXPECT_TRUE(Tables::ProfitLv::HasEnoughGoldNut(2, 40));
    EXPECT_FALSE(Tables::ProfitLv::HasEnoughGoldNut(2, 39));
}

// The second argument picks the grade's columns: 1 rare, 2 epic, 3 legend. Level 2 with grade 2
// reads the second row's hammerEpic, 30.
TEST_F(TablesLevelTablesTest, ManagerLevelsReadRowLevelMinusOne) {
    sheets.Use<TableManagerUp>(
        "ManagerUp",
        "DB_FIELD_NAMES,level,cardRare,hammerRare,cardEpic,hammerEpic,cardLegend,hammerLegend\n"
        "DB_FIELD_TYPES,int,int,int,int,int,int,int\n"
        "ManagerUp_1,1,2,10,0,0,0,0\nManagerUp_2,2,3,20,1,30,0,0\nManagerUp_3,3,4,40,2,60,1,90\n");
    using namespace Tables::ManagerUp;
    EXPECT_EQ(GetNextLevelReqCardCount(1, 1), 2);
    EXPECT_EQ(GetNextLevelRequireCount(3, 3), 90);
    EXPECT_EQ(GetNextLevelRequireCount(2, 2), 30);
    EXPECT_EQ(GetDataWithLv(2)->level(), 2);
    EXPECT_EQ(GetMaxLv(), 3);
    EXPECT_FALSE(IsMaxLv(2));
    EXPECT_TRUE(IsMaxLv(3));
    // Level 2 asks for 3 rare cards, so 3 pass and 2 do not. Level 3 is refused below even though
    // its row lists a cost of 4.
    EXPECT_TRUE(HasEnoughCard(2, 1, 3));
    EXPECT_FALSE(HasEnoughCard(2, 1, 2));
    // At the top no card count is enough.
    EXPECT_FALSE(HasEnoughCard(3, 1, 1000));
    // Level 4 would be index 3 in a table of three rows, and level 0 would be index -1. Grade 4
    // has no columns and throws too.
    EXPECT_THROW(GetNextLevelReqCardCount(4, 1), std::out_of_range);
    EXPECT_THROW(GetNextLevelReqCardCount(0, 1), std::out_of_range);
    EXPECT_THROW(GetNextLevelReqCardCount(1, 4), std::out_of_range);
    EXPECT_EQ(&GetList(), &GetList());
}

// Here the level is the row index itself, with no minus one. Three rows therefore make 2 the top
// level, and 3 is already outside.
TEST_F(TablesLevelTablesTest, PetLevelsStartAtZeroWithThePurchase) {
    sheets.Use<TablePetUp>("PetUp",
                           "DB_FIELD_NAMES,level,petcoinValue\nDB_FIELD_TYPES,int,int\n"
                           "PetUp_0,0,50\nPetUp_1,1,30\nPetUp_2,2,80\n");
    using namespace Tables::PetUp;
    EXPECT_EQ(GetNextLevelReqPetCoin(0), 50);
    EXPECT_EQ(GetNextLevelReqPetCoin(1), 30);
    EXPECT_EQ(GetDataWithLv(2)->level(), 2);
    EXPECT_FALSE(IsMaxLv(1));
    EXPECT_TRUE(IsMaxLv(2));
    EXPECT_THROW(GetNextLevelReqPetCoin(3), std::out_of_range);
    EXPECT_THROW(GetNextLevelReqPetCoin(-1), std::out_of_range);
}

}  // namespace
