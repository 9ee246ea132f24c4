/*
 * Checks which managers the daily shop offers, what they cost and how many a gem balance can buy.
 * A small sheet replaces the shop table, so grade weights, base prices and price factors are known
 * numbers. The pick starts from the owned managers and draws by grade weight only when there are
 * more than three candidates. Price and affordable amount are two directions of the same geometric
 * sum.
 */
#include "rules/Logic_DailyShop.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Rands.h"
#include "support/FakeRewardNeighbours.h"
#include "support/SheetTables.h"
#include "tables/generated/TableDailyShop.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"

namespace {

using Lines = std::vector<std::string>;

class LogicDailyShopTest : public rewardtest::RewardRulesTest {
protected:
    void SetUp() override {
        RewardRulesTest::SetUp();
        // Legend has weight 0, so a weighted draw can't reach it, while Epic and Rare share the
        // draws 30 to 70.
        sheets.Use<Tessary::Table::TableDailyShop>(
            "DailyShop",
            "DB_FIELD_NAMES,worldType,managerGrade,apperRate,rewardType,price,priceIncrease\n"
            "DB_FIELD_TYPES,enum_WorldType,enum_ManagerGrade,int,string,int,float\n"
            "D_Legend,Main,Legend,0,Manager,300,1.5\n"
            "D_Epic,Main,Epic,30,Manager,100,2\n"
            "D_Rare,Main,Rare,70,Manager,40,1\n");
    }
    void Own(std::initializer_list<const char*> keys) {
        for (const char* key : keys) Core().manInfo()->AddManager(key, 1);
    }
    testsupport::SheetTables sheets;
};

TEST_F(LogicDailyShopTest, ThreeOrFewerOwnedAreAllOffered) {
    Own({"Managers_13", "Managers_1", "Managers_E_1", "Managers_7"});
    // Managers_E_1 is owned but not offered for the Main world. That leaves three, returned in the
    // order they were added and without a draw, which is why Managers_13 appears despite its
    // weight of 0.
    EXPECT_EQ(Logic_DailyShop::PickDailyManagers(WorldType::Main), (Lines{"Managers_13", "Managers_1", "Managers_7"}));
}

TEST_F(LogicDailyShopTest, MoreThanThreeGiveThreeDistinctFromWeightedGrades) {
    // A fixed seed makes the 50 rounds repeatable, so a failure shows up again on the next run.
    Rands::SetSeed(4);
    Own({"Managers_1", "Managers_2", "Managers_7", "Managers_8", "Managers_13"});
    for (int round = 0; round < 50; ++round) {
        const Lines picks = Logic_DailyShop::PickDailyManagers(WorldType::Main);
        ASSERT_EQ(picks.size(), 3u);
        EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()).size(), 3u);
        // The legend grade weighs nothing here.
        EXPECT_EQ(std::count(picks.begin(), picks.end(), "Managers_13"), 0);
    }
}

TEST_F(LogicDailyShopTest, ThePickEndsWhenTheWeightedGradesRunOut) {
    // Four owned, but the only two of drawable grades are picked after two draws.
    Own({"Managers_1", "Managers_7", "Managers_13", "Managers_14"});
    const Lines picks = Logic_DailyShop::PickDailyManagers(WorldType::Main);
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()), (std::set<std::string>{"Managers_1", "Managers_7"}));
    // Keys passed in are excluded from the draw. With both drawable managers excluded, only weight
    // 0 remains and the result is empty instead of a forced pick.
    EXPECT_EQ(Logic_DailyShop::PickManagerKey(WorldType::Main, picks), std::nullopt);
}

TEST_F(LogicDailyShopTest, PricesRiseByTheFactorWithEveryCardBought) {
    // Epic: price 100, factor 2.
    EXPECT_EQ(Logic_DailyShop::GetDaliyManagerPrice("Managers_7", 0, 1), 100);
    // Three cards from the start: 100 + 200 + 400 = 700.
    EXPECT_EQ(Logic_DailyShop::GetDaliyManagerPrice("Managers_7", 0, 3), 700);
    // Two cards already bought move the first price to 100 x 2 x 2 = 400.
    EXPECT_EQ(Logic_DailyShop::GetDaliyManagerPrice("Managers_7", 2, 1), 400);
    // A factor of exactly 1 keeps every card at the first price.
    EXPECT_EQ(Logic_DailyShop::GetDaliyManagerPrice("Managers_1", 5, 3), 120);
    // A price below 1 before the floor is 1.
    EXPECT_EQ(Logic_DailyShop::GetDaliyManagerPrice("Managers_7", 0, 0), 1);
}

TEST_F(LogicDailyShopTest, TheAffordableAmountIsTheLogarithmOfTheSum) {
    struct Case {
        const char* man;
        int owned;
        int expected;
    };
    // For Managers_7, 350 gems give log2(350 / 100 + 1) = 2.17, cut to 2, and 700 give exactly
    // log2(8) = 3. Managers_1 has factor 1, whose logarithm is 0, so its count is a plain
    // division: 130 / 40 = 3.25, cut to 3.
    for (const Case& c : {Case{"Managers_7", 350, 2}, Case{"Managers_7", 50, 0}, Case{"Managers_7", 700, 3},
                          Case{"Managers_7", 0, 0}, Case{"Managers_1", 130, 3}}) {
        Core().asset()->Set(AssetKind::Gem, c.owned);
        EXPECT_EQ(Logic_DailyShop::GetMaxAmount(c.man, 0, CurrencyType::Gem), c.expected) << c.man << " " << c.owned;
    }
}

}  // namespace
