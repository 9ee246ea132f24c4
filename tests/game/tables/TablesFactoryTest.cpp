/*
 * Checks the answers drawn from factory rows: slot counts and prices, level-up costs, automatic
 * levels, and the main and sub stat of a kind. Three outcomes are kept apart: a row without slots
 * answers 0, a slot index or kind with no entry throws std::out_of_range, and a key without a row
 * logs an error and answers a default.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/tables/FactorySheets.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"

namespace {

using namespace Tessary::Table;
using Tessary::BigNum;

class TablesFactoryTest : public testsupport::FreshEngineTest {
protected:
    testsupport::SheetTables sheets;

    void SetUp() override {
        FreshEngineTest::SetUp();
        sheets.Use<TableFactory>("Factory", testsupport::FACTORY_SHEET);
    }
};

TEST_F(TablesFactoryTest, SlotsCountTheirFreeLeadAndTheirLength) {
    using namespace Tables::Factory;
    EXPECT_EQ(GetFreeStaffSlotCount("F_Hammer"), 2);
    EXPECT_EQ(GetStaffSlotCountMax("F_Hammer"), 3);
    // Of three staff slots the first two are free, so index 2 is the first with a price; index 3
    // is past the end and throws below.
    EXPECT_EQ(GetStaffSlotCost("F_Hammer", 2), BigNum(1000));
    EXPECT_EQ(GetFreeManagerSlotCount("F_Hammer"), 1);
    EXPECT_EQ(GetManagerSlotCountMax("F_Hammer"), 3);
    EXPECT_EQ(GetManagerSlotCost("F_Hammer", 1), BigNum(1.5, 1u));
    EXPECT_EQ(GetManagerSlotCost("F_Hammer", 2), BigNum(20, 2u));
    // A first price of -1 means no slots at all; so does an empty list.
    for (const char* key : {"F_Sale", "F_Bare"}) {
        EXPECT_EQ(GetStaffSlotCountMax(key), 0) << key;
        EXPECT_EQ(GetFreeStaffSlotCount(key), 0) << key;
        EXPECT_EQ(GetManagerSlotCountMax(key), 0) << key;
    }
    EXPECT_THROW(GetStaffSlotCost("F_Hammer", 3), std::out_of_range);
}

TEST_F(TablesFactoryTest, PricesAreParsedOnceAtLoad) {
    using namespace Tables::Factory;
    EXPECT_EQ(GetFactoryExtendCost("F_Hammer"), BigNum(2, 1u));
    EXPECT_EQ(GetLvUpCost("F_Hammer", 1), BigNum(100));
    EXPECT_EQ(GetLvUpCost("F_Hammer", 3), BigNum(400));
    EXPECT_FLOAT_EQ(GetMaxLoadedValue("F_Hammer"), 1500.0f);
    EXPECT_FLOAT_EQ(GetMaxLoadedTime("F_Hammer"), 3.0f);
    EXPECT_TRUE(HasManuFactureFactory("W_1", ManufactureType::Hammer));
    EXPECT_FALSE(HasManuFactureFactory("W_1", ManufactureType::Drill));
    // World and kind both have to match: W_1 has a Hammer but no Drill, and W_2 has no Hammer.
    EXPECT_FALSE(HasManuFactureFactory("W_2", ManufactureType::Hammer));
}

TEST_F(TablesFactoryTest, AutomaticLevelByEvolutionLevelKeepsTheLastPastTheList) {
    const TableFactoryData* hammer = Tables::Factory::Get("F_Hammer");
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->GetReqAutoLv(0), 1);
    EXPECT_EQ(hammer->GetReqAutoLv(1), 5);
    EXPECT_EQ(hammer->GetReqAutoLv(2), 10);
    // The list ends at index 2, so index 7 gets its last entry, 10; a row with an empty list has
    // no last entry and gives 0.
    EXPECT_EQ(hammer->GetReqAutoLv(7), 10);
    EXPECT_EQ(Tables::Factory::Get("F_Bare")->GetReqAutoLv(0), 0);
}

TEST_F(TablesFactoryTest, MainAndSubStatByKind) {
    using namespace Tables::Factory;
    EXPECT_EQ(GetFactoryMainStat("F_Sale"), STAT::F_SaleCapacity);
    EXPECT_EQ(GetFactorySubStat("F_Sale"), STAT::F_SaleDelay);
    EXPECT_EQ(GetFactoryMainStat("F_Hammer"), STAT::F_UpgradePower);
    EXPECT_EQ(GetFactorySubStat("F_Hammer"), STAT::F_UpgradeDelay);
    // F_Bare has a row, but its kind has no stat assigned, so the lookup throws; a key with no row
    // at all gives STAT::None instead.
    EXPECT_THROW(GetFactoryMainStat("F_Bare"), std::out_of_range);
    EXPECT_THROW(GetFactorySubStat("F_Bare"), std::out_of_range);
}

TEST_F(TablesFactoryTest, AMissingKeyIsReportedOnceAndAnswersNothing) {
    platform::LogCapture log;
    // Callers get 0, a default BigNum or STAT::None and no exception, so the logged error is what
    // tells a wrong key from a real answer.
    EXPECT_EQ(Tables::Factory::GetManagerSlotCountMax("F_None"), 0);
    EXPECT_EQ(Tables::Factory::GetLvUpCost("F_None", 2), BigNum());
    EXPECT_EQ(Tables::Factory::GetFactoryMainStat("F_None"), STAT::None);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Table] Table Key Error Or Data was not Bind F_None"));
}

}  // namespace
