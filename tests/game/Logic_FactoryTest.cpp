/*
 * Checks the level-up price and the automatic running of factories against the small tables of the
 * shared factory world.
 */
#include "rules/Logic_Factory.h"

#include <gtest/gtest.h>

#include "support/FactoryWorld.h"

namespace {

class Logic_FactoryTest : public testsupport::FactoryWorldTest {};

}  // namespace

TEST_F(Logic_FactoryTest, TheLevelUpPriceIsTheGeometricSumOfTheSingleLevelPrices) {
    // Fac_D: 10 for the first level, each level twice the one before.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_D", 1, 1), Tessary::BigNum(10));
    // From level 1, three levels cost 10 + 20 + 40 = 70. The second argument is the current level,
    // the third the number of levels.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_D", 1, 3), Tessary::BigNum(70));
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_D", 3, 1), Tessary::BigNum(40));
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_Cheap", 1, 1), Tessary::BigNum(1));  // 0.001, but at least 1
}

TEST_F(Logic_FactoryTest, APlacedManagerOfTheRequiredLevelRunsTheFactory) {
    EXPECT_EQ(Logic_Factory::GetRequireAutoLv("Fac_M1"), 1);
    EXPECT_FALSE(Logic_Factory::IsFactoryAuto("Fac_M1"));  // nobody placed
    // The manager joins at level 1, exactly the required level.
    User::data()->manInfo()->AddManager("Managers_E_2", 1);
    Facs().PlaceManager("Fac_M1", 0, "Managers_E_2");
    EXPECT_TRUE(Logic_Factory::IsFactoryAuto("Fac_M1"));
}
