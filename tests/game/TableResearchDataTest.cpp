/*
 * Feeds small CSV sheets through the table loader and checks what the research and laboratory
 * lookups derive from them. The research fixture adds one shared three-row sheet in its SetUp,
 * while the laboratory tests each add their own, since there the rows are what varies. The tests
 * then read through Tables::Research and Tables::Laboratory by key, so parsing, row start-up and
 * lookup are exercised together.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/Laboratory.h"
#include "tables/Research.h"

namespace {

// The first line names the columns after the key and the second gives their types, so the cells of
// a row must keep this order. A list cell with several entries is quoted, or its commas would
// split it into further columns.
constexpr const char* RESEARCH_HEADER =
    "DB_FIELD_NAMES,nameKey,descKey,LabTarget,stat,statCalcType,spriteName,researchType,researchTypeIcon,maxLv,"
    "effectVal,effectIncVal,costVal,costIncVal,costMaxVal,unlockLv,unlockResearchs,times\n"
    "DB_FIELD_TYPES,string,string,enum_LabTarget,enum_STAT,enum_StatCalcType,string,enum_ResearchType,string,int,"
    "float,float,int,int,int,int,list_string,list_int\n";

class TableResearchDataTest : public testsupport::FreshEngineTest {
protected:
    // R_1 carries a full set of numbers and R_10 leaves its times empty. Their keys share a
    // beginning, so a lookup that matched only prefixes would mix them up.
    void SetUp() override {
        FreshEngineTest::SetUp();
        tables.Add<Tessary::Table::TableResearch>(
            "Research", std::string(RESEARCH_HEADER) +
                            "R_1,,,Sale,R_SaleCapacity,IncMul,,Sale,,5,0.5,0.25,10,5,30,0,\"R_10\",\"60,120,300\"\n"
                            "R_10,,,Sale,R_BigDealRate,Sum,,Sale,,3,1,1,1,1,1,0,,\n"
                            "R_2,,,Lab,R_ResearhPointProfit,IncMul,,Utility,,3,1,1,1,1,1,0,,60\n");
    }
    testsupport::TableFixtures tables;
};

TEST_F(TableResearchDataTest, EffectTimeCostAndMaximumByLevel) {
    const auto* r = Tables::Research::Get("R_1");
    ASSERT_NE(r, nullptr);
    // Level 0 has no effect. From level 1 on the value is effectVal plus effectIncVal for each
    // further level: level 3 gives 0.5 + 2 * 0.25 = 1.0.
    EXPECT_FLOAT_EQ(r->GetEffectValue(0), 0.0f);
    EXPECT_FLOAT_EQ(r->GetEffectValue(1), 0.5f);
    EXPECT_FLOAT_EQ(r->GetEffectValue(3), 1.0f);
    // The level indexes the times list directly, and a level past its end takes the last entry, so
    // level 9 still reads 300.
    EXPECT_EQ(r->GetResearchTime(0), 60);
    EXPECT_EQ(r->GetResearchTime(2), 300);
    EXPECT_EQ(r->GetResearchTime(9), 300);
    // The cost grows from level 0 and stops at costMaxVal: level 2 costs 10 + 2 * 5 = 20, while
    // level 10 would reach 60 and is held at 30.
    EXPECT_EQ(r->GetResearchCost(0), 10);
    EXPECT_EQ(r->GetResearchCost(2), 20);
    EXPECT_EQ(r->GetResearchCost(10), 30);
    EXPECT_TRUE(r->IsMaxLv(5));
    EXPECT_FALSE(r->IsMaxLv(4));
}

TEST_F(TableResearchDataTest, AResearchWithoutTimesIsReportedInsteadOfReadPastItsEnd) {
    platform::LogCapture log;
    // An empty list has no last entry to fall back on, so the result is 0 together with an Error
    // that names the row.
    EXPECT_EQ(Tables::Research::Get("R_10")->GetResearchTime(1), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Research R_10 has no research times"));
}

TEST_F(TableResearchDataTest, ResearchListsPerTypeInSheetOrderWithKeysComparedExactly) {
    EXPECT_EQ(Tables::Research::GerAllResearchs(ResearchType::Sale), (std::vector<std::string>{"R_1", "R_10"}));
    EXPECT_EQ(Tables::Research::GerAllResearchs(ResearchType::Utility), (std::vector<std::string>{"R_2"}));
    EXPECT_TRUE(Tables::Research::GerAllResearchs(ResearchType::Dismantle).empty());
    EXPECT_EQ(Tables::Research::Get("R_1")->unlockResearchs(), (std::vector<std::string>{"R_10"}));
}

constexpr const char* LAB_HEADER =
    "DB_FIELD_NAMES,nameKey,floorNo,bgName,unlockKey,gemPrice\nDB_FIELD_TYPES,string,int,string,string,int\n";

class TablesLaboratoryTest : public testsupport::FreshEngineTest {
protected:
    testsupport::TableFixtures tables;
};

TEST_F(TablesLaboratoryTest, ThePackageLaboratoryIsFoundEvenWhenAskedForFirst) {
    // Lab_P, the row priced -1, stands between the other two, so leaving it out must also keep the
    // order of the rest.
    tables.Add<Tessary::Table::TableLaboratory>(
        "Laboratory", std::string(LAB_HEADER) + "Lab_1,,1,,,0\nLab_P,,4,,,-1\nLab_2,,2,,,300\n");
    EXPECT_EQ(Tables::Laboratory::GetPackageLabKey(), "Lab_P");
    EXPECT_EQ(Tables::Laboratory::GetLabKeysExcludePackage(), (std::vector<std::string>{"Lab_1", "Lab_2"}));
    // Equal addresses show that repeated calls hand out one and the same list, not a fresh copy.
    EXPECT_EQ(&Tables::Laboratory::GetLabKeysExcludePackage(), &Tables::Laboratory::GetLabKeysExcludePackage());
}

TEST_F(TablesLaboratoryTest, WithoutAPackageLaboratoryTheKeyIsEmpty) {
    tables.Add<Tessary::Table::TableLaboratory>("Laboratory", std::string(LAB_HEADER) + "Lab_1,,1,,,0\n");
    EXPECT_EQ(Tables::Laboratory::GetPackageLabKey(), "");
    EXPECT_EQ(Tables::Laboratory::GetLabKeysExcludePackage().size(), 1u);
}

}  // namespace
