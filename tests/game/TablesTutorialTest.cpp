/*
 * Checks how tutorial pages are grouped and when a page's start condition matches, first against a
 * four-row sheet and then against the shipped tables. The first fixture puts its own Tutorial
 * sheet in place before each test, so the expected keys and numbers can be traced to the rows in
 * SetUp. The second fixture adds no sheet and pins keys of the shipped table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/Tutorial.h"

namespace Tutorial = Tables::Tutorial;
using Tessary::BigNum;

namespace {

// After the row key, the second line gives a type for each name in the first. A column added to
// one must be added to the other at the same place, and to each row below.
constexpr const char* TUTORIAL_HEADER =
    "DB_FIELD_NAMES,tutorialGroup,pageNum,pageType,focusObjectType,focusTarget,startCheckType,condiCategory,"
    "condiTarget,condiAction,condiRequire,tutorialParam,tutorialType,scriptKey,msgSpeed,actorKey,animName,"
    "focusDuration,completeTerm,rewardKey,rewardQuantity,worldKey\n"
    "DB_FIELD_TYPES,string,int,string,enum_FocusObjectType,string,enum_TutorialStartType,enum_CondiCategory,string,"
    "enum_CondiAction,string,string,enum_TutorialType,string,float,string,string,float,float,string,int,string\n";

class TablesTutorialTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // Group B stands before A, and page 3 before page 2, so a lookup that sorted by group or
        // by pageNum would fail the order checks.
        tables.Add<Tessary::Table::TableTutorial>(
            "Tutorial",
            std::string(TUTORIAL_HEADER) +
                "Tutorial_B_1,B,1,Dialog,None,,OnCondition,Factory,,LvUp,10,,Dialog,,0,,,0,0,,0,\n"
                "Tutorial_A_1,A,1,Dialog,None,,OnCondition,Factory,Factory_1000_1_1,LvUp,,,Dialog,,0,,,0,0,,0,\n"
                "Tutorial_A_3,A,3,Dialog,None,,OnCondition,None,,None,,,Dialog,,0,,,0,0,,0,\n"
                "Tutorial_A_2,A,2,Dialog,None,,OnCondition,None,,None,,,Dialog,,0,,,0,0,,0,\n");
    }
    testsupport::TableFixtures tables;
};

// The info's own amount stays at its default because the progress reached is the second argument
// of IsConditionOk.
CondiInfo Raised(CondiCategory category, std::string target, CondiAction action) {
    return CondiInfo{category, std::move(target), action, CondiCheckType::Current, BigNum()};
}

TEST_F(TablesTutorialTest, PagesAndFirstPagesComeInSheetOrder) {
    EXPECT_EQ(Tutorial::GetTutorials("A"), (std::vector<std::string>{"Tutorial_A_1", "Tutorial_A_3", "Tutorial_A_2"}));
    EXPECT_EQ(Tutorial::GetFirstTutorials(), (std::vector<std::string>{"Tutorial_B_1", "Tutorial_A_1"}));
    EXPECT_TRUE(Tutorial::GetTutorials("Missing").empty());
    // Equal addresses mean that a repeated call hands out the same kept list, not a new one.
    EXPECT_EQ(&Tutorial::GetTutorials("A"), &Tutorial::GetTutorials("A"));
}

TEST_F(TablesTutorialTest, StartConditionMatchesCategoryTargetActionAndProgress) {
    const auto* anyFactory = Tutorial::Get("Tutorial_B_1");  // Factory, any target, LvUp, 10
    ASSERT_NE(anyFactory, nullptr);
    EXPECT_TRUE(
        anyFactory->IsConditionOk(Raised(CondiCategory::Factory, "Factory_1000_1_1", CondiAction::LvUp), BigNum(10)));
    // The row requires 10, so 10 passes above and 9 fails here. The two checks after this use 99,
    // which leaves the action or the category as the cause of the refusal.
    EXPECT_FALSE(
        anyFactory->IsConditionOk(Raised(CondiCategory::Factory, "Factory_1000_1_1", CondiAction::LvUp), BigNum(9)));
    EXPECT_FALSE(
        anyFactory->IsConditionOk(Raised(CondiCategory::Factory, "Factory_1000_1_1", CondiAction::Buy), BigNum(99)));
    EXPECT_FALSE(anyFactory->IsConditionOk(Raised(CondiCategory::Manager, "", CondiAction::LvUp), BigNum(99)));

    const auto* oneFactory = Tutorial::Get("Tutorial_A_1");  // that factory only, no progress needed
    EXPECT_TRUE(
        oneFactory->IsConditionOk(Raised(CondiCategory::Factory, "Factory_1000_1_1", CondiAction::LvUp), BigNum(0)));
    EXPECT_FALSE(
        oneFactory->IsConditionOk(Raised(CondiCategory::Factory, "Factory_1000_1_2", CondiAction::LvUp), BigNum(50)));
    // The row carries Add while Raised passes Current, and the match above still holds, so the
    // check type plays no part in it.
    EXPECT_EQ(oneFactory->condiInfo.checkType, CondiCheckType::Add);
}

class ShippedTutorialTest : public testsupport::FreshEngineTest {};

TEST_F(ShippedTutorialTest, TheFirstStartComesFirstAndEveryTutorialTheGameStartsByKeyExists) {
    const auto& first = Tutorial::GetFirstTutorials();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "Tutorial_FirstStart_1");
    for (const char* key :
         {"Tutorial_OpenLaboratory_1", "Tutorial_ManagerUp_1", "Tutorial_OpenGoldRush_1", "Tutorial_PetCollection_1",
          "Tutorial_EventOpen_1", "Tutorial_EventInfo_1", "Tutorial_PachinkoGame_1", "Tutorial_GalaxyIntro_1",
          "Tutorial_GalaxyPachinko_1", "Tutorial_DiamondMineIntro_1", "Tutorial_DiamondPachinko_1"}) {
        EXPECT_NE(std::find(first.begin(), first.end(), key), first.end()) << key;
    }
}

}  // namespace
