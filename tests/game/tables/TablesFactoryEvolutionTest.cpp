/*
 * Checks how a factory level turns into an evolution level, the next required level, a progress
 * fraction and a rate multiplier. Inside the table the rows decide; past the last row the gap
 * between the last two requirements repeats. Two patterns read separate columns of the same rows,
 * and a factory's own row selects its pattern. A table that cannot be continued this way is
 * refused as a whole, after which the functions answer neutral values.
 */
#include <gtest/gtest.h>

#include "game/tables/FactorySheets.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"

namespace {

using namespace Tessary::Table;
using Tessary::BigNum;

using Tables::FactoryEvolution::GetEvolutionLv;
using Tables::FactoryEvolution::GetEvRate;
using Tables::FactoryEvolution::GetNextRequireLv;
using Tables::FactoryEvolution::GetNextRequireLvWithEvLv;
using Tables::FactoryEvolution::GetOverCountWithEvLv;
using Tables::FactoryEvolution::GetProgress;
using Tables::FactoryEvolution::GetTotalEvLvUpRate;

constexpr FacEvLvUpType A = FacEvLvUpType::typeA;

// Three steps at levels 10, 25 and 50; beyond them one more step every 25 levels.
constexpr const char* THREE_STEPS =
    "DB_FIELD_NAMES,evLv,reqLvA,evRateA,reqLvB,evRateB\n"
    "DB_FIELD_TYPES,int,int,float,int,float\n"
    "FactoryEvolution_0,0,10,2,20,1.5\n"
    "FactoryEvolution_1,1,25,2,40,1.5\n"
    "FactoryEvolution_2,2,50,3,70,2\n";

class TablesFactoryEvolutionTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;

    void SetUp() override {
        FreshEngineTest::SetUp();
        sheets.Use<TableFactoryEvolution>("FactoryEvolution", THREE_STEPS);
    }
};

TEST_F(TablesFactoryEvolutionTest, LevelsPassTheTableAndGoOnByItsLastGap) {
    // For typeA the last gap is 50 - 25 = 25, so the fourth step comes at 75 and the fifth at 100.
    const struct {
        int first, last, evLv;
    } ranges[] = {{1, 9, 0}, {10, 24, 1}, {25, 49, 2}, {50, 74, 3}, {75, 99, 4}, {100, 100, 5}};
    for (const auto& r : ranges) {
        for (int lv = r.first; lv <= r.last; ++lv) EXPECT_EQ(GetEvolutionLv(A, lv), r.evLv) << "level " << lv;
    }
    // The other pattern reads its own columns: 70 - 40 is its gap.
    EXPECT_EQ(GetEvolutionLv(FacEvLvUpType::typeB, 69), 2);
    // The third typeB step is at 70 and the fourth at 70 + 30 = 100; reaching a requirement
    // exactly already counts.
    EXPECT_EQ(GetEvolutionLv(FacEvLvUpType::typeB, 100), 4);
}

TEST_F(TablesFactoryEvolutionTest, NextRequirementAndProgress) {
    EXPECT_EQ(GetNextRequireLv(A, 5), 10);
    EXPECT_EQ(GetNextRequireLv(A, 10), 25);
    // The answer lies strictly above the level asked about: level 50 has met its step and now
    // needs 75.
    EXPECT_EQ(GetNextRequireLv(A, 50), 75);
    EXPECT_EQ(GetNextRequireLv(A, 74), 75);
    EXPECT_EQ(GetNextRequireLv(A, 75), 100);
    // Both requirement questions agree at every level.
    for (int lv = 1; lv <= 130; ++lv) {
        EXPECT_EQ(GetNextRequireLvWithEvLv(A, GetEvolutionLv(A, lv)), GetNextRequireLv(A, lv)) << "level " << lv;
    }
    EXPECT_FLOAT_EQ(GetProgress(A, 5), 0.5f);
    // Progress runs from the step last reached to the next one: (60 - 50) / (75 - 50) = 0.4. On
    // reaching a step it falls back to 0.
    EXPECT_FLOAT_EQ(GetProgress(A, 60), 0.4f);
    EXPECT_FLOAT_EQ(GetProgress(A, 50), 0.0f);
}

TEST_F(TablesFactoryEvolutionTest, RatesAndMultipliersInsideAndBeyondTheTable) {
    // Inside the table the rates multiply: 2, then 2 x 2 = 4, then 4 x 3 = 12. Past it the growth
    // is linear, 12 times the over count: 24 at evolution level 4 and 36 at 5, where multiplying
    // on by 3 would give 36 and 108.
    const double totals[] = {1, 2, 4, 12, 24, 36};
    for (int evLv = 0; evLv < 6; ++evLv) {
        EXPECT_EQ(GetTotalEvLvUpRate(A, evLv), BigNum(totals[evLv])) << "evolution level " << evLv;
    }
    EXPECT_FLOAT_EQ(GetEvRate(A, 0), 2.0f);
    EXPECT_FLOAT_EQ(GetEvRate(A, 2), 3.0f);
    EXPECT_FLOAT_EQ(GetEvRate(A, 9), 3.0f);
    for (int evLv = 0; evLv <= 2; ++evLv) EXPECT_EQ(GetOverCountWithEvLv(evLv), 0);
    // Evolution level 3 is the first without a row of its own, and it already counts as one over.
    EXPECT_EQ(GetOverCountWithEvLv(3), 1);
    EXPECT_EQ(GetOverCountWithEvLv(4), 2);
    // Multipliers are built once per pattern and handed out again.
    EXPECT_EQ(&Tables::FactoryEvolution::_GetTypeMultiplications(A),
              &Tables::FactoryEvolution::_GetTypeMultiplications(A));
}

TEST_F(TablesFactoryEvolutionTest, AFactoryFollowsThePatternOfItsRow) {
    sheets.Use<TableFactory>("Factory", testsupport::FACTORY_SHEET);
    // The same level 30 has passed 10 and 25 in one pattern but just 20 in the other.
    EXPECT_EQ(GetEvolutionLv("F_Hammer", 30), 2);  // typeA: 10, 25, 50
    EXPECT_EQ(GetEvolutionLv("F_Sale", 30), 1);    // typeB: 20, 40, 70
}

// A table whose last gap is not positive would make the steps beyond it endless: it is refused.
class RefusedEvolutionTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;
};

TEST_F(RefusedEvolutionTest, ATableThatDoesNotRiseIsRefusedAndReadsAsLevelZero) {
    const char* tables[] = {
        "DB_FIELD_NAMES,evLv,reqLvA,evRateA,reqLvB,evRateB\nDB_FIELD_TYPES,int,int,float,int,float\n"
        "E_0,0,10,2,20,2\nE_1,1,10,2,40,2\n",  // typeA stands still
        "DB_FIELD_NAMES,evLv,reqLvA,evRateA,reqLvB,evRateB\nDB_FIELD_TYPES,int,int,float,int,float\n"
        "E_0,0,10,2,20,2\nE_1,1,25,2,15,2\n",  // typeB falls
        "DB_FIELD_NAMES,evLv,reqLvA,evRateA,reqLvB,evRateB\nDB_FIELD_TYPES,int,int,float,int,float\n"
        "E_0,0,10,2,20,2\n",  // one row has no gap at all
        "DB_FIELD_NAMES,evLv,reqLvA,evRateA,reqLvB,evRateB\nDB_FIELD_TYPES,int,int,float,int,float\n"
        "E_0,0,10,2,20,2\nE_1,2,25,2,40,2\n",  // evLv is not the position
    };
    for (const char* sheet : tables) {
        SCOPED_TRACE(sheet);
        // Drops the singletons left from the previous round, so that the tables are built anew
        // from this round's sheet.
        Tessary::SingletonRegistry::ResetAll();
        sheets.Use<TableFactoryEvolution>("FactoryEvolution", sheet);
        // A new capture each round, so that an error from an earlier sheet cannot satisfy this
        // round's check.
        platform::LogCapture log;
        EXPECT_TRUE(Tables::FactoryEvolution::lists().empty());
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Table] FactoryEvolution is refused"));
        // typeA answers 0 even for the sheet where typeB alone falls: one bad column refuses the
        // table for both patterns.
        EXPECT_EQ(GetEvolutionLv(A, 500), 0);
        EXPECT_EQ(Tables::FactoryEvolution::GetOverCount(A, 500), 0);
        // A multiplier of 1 leaves whatever it scales unchanged.
        EXPECT_EQ(GetTotalEvLvUpRate(A, 3), BigNum(1));
        EXPECT_FLOAT_EQ(GetProgress(A, 500), 0.0f);
    }
}

}  // namespace
