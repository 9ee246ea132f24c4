/*
 * Checks the daily-shop rows of a world as lists and as the source of a weighted draw of a manager
 * grade. Grades and rates are parallel lists in sheet order, so the rate at an index belongs to
 * the grade at the same index. The draw answers an optional, which is empty when the world has no
 * positive weight.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Rands.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/DailyShop.h"
#include "tables/TableDailyShopData.h"
#include "tables/generated/TableDailyShop.h"

namespace {

using namespace Tessary::Table;

class TablesDailyShopTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        sheets.Use<TableDailyShop>("DailyShop",
                                   "DB_FIELD_NAMES,worldType,managerGrade,apperRate,rewardType,price,priceIncrease\n"
                                   "DB_FIELD_TYPES,enum_WorldType,enum_ManagerGrade,int,string,int,float\n"
                                   "Main_Legend,Main,Legend,5,,300,1.5\n"
                                   "Galaxy_Legend,Galaxy,Legend,70,,200,1.5\n"
                                   "Galaxy_Epic,Galaxy,Epic,25,,80,1.4\n"
                                   "Galaxy_Rare,Galaxy,Rare,5,,20,1.3\n"
                                   "Dia_Rare,DiamondMine,Rare,0,,20,1.3\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(TablesDailyShopTest, ListsOfAWorldInSheetOrder) {
    const auto& rows = Tables::DailyShop::GetDatas(WorldType::Galaxy);
    ASSERT_EQ(rows.size(), 3u);
    // The same address on a second call means the list is kept and not rebuilt, so the reference
    // in rows stays usable.
    EXPECT_EQ(&Tables::DailyShop::GetDatas(WorldType::Galaxy), &rows);
    EXPECT_EQ(Tables::DailyShop::GetGrades(WorldType::Galaxy),
              (std::vector<ManagerGrade>{ManagerGrade::Legend, ManagerGrade::Epic, ManagerGrade::Rare}));
    EXPECT_EQ(Tables::DailyShop::GetRates(WorldType::Galaxy), (std::vector<int>{70, 25, 5}));
    EXPECT_EQ(Tables::DailyShop::GetData(WorldType::Galaxy, ManagerGrade::Legend)->Key(), "Galaxy_Legend");
    // Epic exists for Galaxy but not for Main: a grade is looked up within its own world, and a
    // miss gives null.
    EXPECT_EQ(Tables::DailyShop::GetData(WorldType::Main, ManagerGrade::Epic), nullptr);
}

TEST_F(TablesDailyShopTest, GradesDrawnByWeight) {
    Rands::SetSeed(11);
    std::map<ManagerGrade, int> drawn;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const auto grade = Tables::DailyShop::PickManagerGrade(WorldType::Galaxy);
        // Dereferencing an empty optional is undefined, so the test stops here before *grade is
        // read.
        ASSERT_TRUE(grade.has_value());
        ++drawn[*grade];
    }
    EXPECT_NEAR(drawn[ManagerGrade::Legend], draws * 0.70, draws * 0.02);
    EXPECT_NEAR(drawn[ManagerGrade::Epic], draws * 0.25, draws * 0.02);
    // The rates 70, 25 and 5 add up to 100, so Rare expects 1000 of 20000 draws; the margin of 400
    // allows 600 to 1400.
    EXPECT_NEAR(drawn[ManagerGrade::Rare], draws * 0.05, draws * 0.02);
    // A single row of positive weight is always drawn.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Tables::DailyShop::PickManagerGrade(WorldType::Main), ManagerGrade::Legend);
}

TEST_F(TablesDailyShopTest, NoWeightDrawsNoGrade) {
    platform::LogCapture log;
    EXPECT_EQ(Tables::DailyShop::PickManagerGrade(WorldType::DiamondMine), std::nullopt);
    EXPECT_EQ(Tables::DailyShop::PickManagerGrade(WorldType::GoldMine), std::nullopt);
    // One error per world: the single DiamondMine row weighs 0, and GoldMine has no rows.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

}  // namespace
