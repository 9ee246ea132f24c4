/*
 * Looks up pet fields by row key in a two-row sheet, then asks for a key that is not there. A
 * failed lookup of the manager key gives an empty string and an error in the log instead of a
 * throw.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Pet.h"

namespace {

using namespace Tessary::Table;

class TablesPetTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The rows differ in each field the test reads, so an answer taken from the wrong row is
        // noticed.
        sheets.Use<TablePet>(
            "Pet",
            "DB_FIELD_NAMES,grade,managerKey,factoryType,petGrade,nameKey,subNameKey,statMain,statMainDefault,"
            "statMainInc,rewardKey,spineKey,spritePicture,spriteFrame,spriteInnerFrame,spriteTypeIcon,storyGroupKey\n"
            "DB_FIELD_TYPES,int,string,enum_FactoryType,enum_ManagerGrade,string,string,enum_STAT,double,double,string,"
            "string,string,string,string,string,string\n"
            "Pet_1,1,Managers_1,Dismantle,Rare,,,P_Atk,1.1,1.05,Reward_Pet_1,,,,,,\n"
            "Pet_2,2,Managers_2,Sale,Epic,,,None,0,0,Reward_Pet_2,,,,,,\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(TablesPetTest, PetsByKey) {
    // Counts the pet rows; the two DB_FIELD header lines are not among them.
    EXPECT_EQ(Tables::Pet::GetTotalPetKindCount(), 2);
    EXPECT_EQ(Tables::Pet::GetMankey("Pet_2"), "Managers_2");
    EXPECT_EQ(Tables::Pet::GetGrade("Pet_2"), 2);
    EXPECT_EQ(Tables::Pet::GetPetFacType("Pet_1"), FactoryType::Dismantle);
    EXPECT_EQ(Tables::Pet::GetStatKind("Pet_1"), STAT::P_Atk);
    // This None is the value in Pet_2's own row, not the sign of a failed lookup.
    EXPECT_EQ(Tables::Pet::GetStatKind("Pet_2"), STAT::None);
    // Opened after the lookups that succeed, so the error checked below belongs to Pet_9.
    platform::LogCapture log;
    EXPECT_EQ(Tables::Pet::GetMankey("Pet_9"), "");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Table] Table Key Error Or Data was not Bind Pet_9"));
}

}  // namespace
