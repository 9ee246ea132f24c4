/*
 * Checks StatResearch, the shared object that turns research levels into global and per-factory
 * values, and the pet stats from StatCalcPet. A test raises a level with Research, which also
 * marks the shared object stale so that the next read works its values out again. Most of the
 * cases compare the main world, where these bonuses count, with an event world, where the neutral
 * value must come back.
 */
#include <gtest/gtest.h>

#include "game/world/StatFixture.h"
#include "platform/engine/LogCapture.h"
#include "rules/Logic_Pet.h"
#include "userdata/PetInfo.h"
#include "userdata/World.h"
#include "rules/StatCalcPet.h"

namespace {

using Tessary::BigNum;

class StatResearchTest : public testsupport::StatTest {};

TEST_F(StatResearchTest, BeforeAnyResearchMultipliersReadOneAndSumsZero) {
    auto& r = *StatResearch::In();
    EXPECT_FLOAT_EQ(r.GetStat(STAT::R_FactoryATK), 1.0f);     // IncMul
    EXPECT_FLOAT_EQ(r.GetStat(STAT::R_ReduceJunkHp), 1.0f);   // DecMul
    EXPECT_FLOAT_EQ(r.GetStat(STAT::R_BigDealRate), 0.0f);    // Sum
    // A stat that is not bound as a global one throws instead of reading as neutral; the cost
    // reduction is asked for by factory, through GetReduceLvUpCost.
    EXPECT_THROW(r.GetStat(STAT::R_LvUpCost), std::out_of_range);
}

TEST_F(StatResearchTest, AnIncreasingEffectAlreadyAboveOneIsTakenAsItStandsAfterSetDirty) {
    auto& r = *StatResearch::In();
    Research("R_Atk", 1);  // 0.2
    EXPECT_FLOAT_EQ(r.GetStat(STAT::R_FactoryATK), 1.2f);
    data->resInfo()->researches.Get("R_Atk")->lv = 2;  // 0.2 + 1 = 1.2, not yet marked
    EXPECT_FLOAT_EQ(r.GetStat(STAT::R_FactoryATK), 1.2f);
    // At level 3 the effect is 0.2 + 2 x 1 = 2.2. As it is above one it is the factor itself;
    // adding 1, as level 1 does, would give 3.2.
    Research("R_Atk", 3);  // 2.2
    EXPECT_FLOAT_EQ(r.GetStat(STAT::R_FactoryATK), 2.2f);
}

class StatResearchRepeatTest : public testsupport::StatTest {
protected:
    // The row is added in the constructor because SetUp, which runs later, loads the sheet.
    StatResearchRepeatTest() { researchSheet += "R_Atk2,,,Dismantle,R_FactoryATK,IncMul,,Dismantle,,10,5,0,0,0,0,0,,60\n"; }
};

TEST_F(StatResearchRepeatTest, ASecondRowForOneGlobalStatIsLoggedAndTheFirstKeepsIt) {
    platform::LogCapture log;
    // SetUp has already bound the rows once, before the log was captured, so they are bound again
    // to have the clash logged within its life.
    StatResearch::In()->Init();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "R_Atk2"));
    Research("R_Atk", 1);
    Research("R_Atk2", 1);
    // Both rows have a level now, yet only the 0.2 of R_Atk counts.
    EXPECT_FLOAT_EQ(StatResearch::In()->GetStat(STAT::R_FactoryATK), 1.2f);
}

TEST_F(StatResearchTest, PerFactoryResearchServesItsKindInTheMainWorldOnly) {
    auto& r = *StatResearch::In();
    Research("Research_Dismantle_3", 1);
    Research("R_Cost", 1);
    // Without a matching research the burning rate is 0, in another world or for another kind of
    // factory.
    EXPECT_FLOAT_EQ(r.GetBurningRate("F_Dig", WorldType::Main), 0.25f);
    EXPECT_FLOAT_EQ(r.GetBurningRate("F_EDig", WorldType::GoldMine), 0.0f);
    EXPECT_FLOAT_EQ(r.GetBurningRate("F_Sale", WorldType::Main), 0.0f);
    EXPECT_FLOAT_EQ(r.GetBurningTime("F_Dig", WorldType::Main), 0.0f) << "never researched";
    // The cost reduction is a factor, so a factory without it reads 1 and not 0.
    EXPECT_FLOAT_EQ(r.GetReduceLvUpCost("F_Dig"), 0.5f);
    EXPECT_FLOAT_EQ(r.GetReduceLvUpCost("F_Make"), 1.0f);
    EXPECT_FLOAT_EQ(r.GetDismantleBurningRate(), 0.25f);
}

TEST_F(StatResearchTest, BoosterAndStaffSlotsChangeOnlyInTheMainWorld) {
    auto& r = *StatResearch::In();
    Research("R_Boost", 1);
    Research("R_BoostTime", 1);
    Research("R_Slot2", 1);
    Research("R_Slot3", 1);
    EXPECT_FLOAT_EQ(r.GetBoosterProfit(WorldType::Main), 3.0f);
    EXPECT_FLOAT_EQ(r.GetBoosterProfit(WorldType::Galaxy), 2.0f);
    // The research lifts the longest time from 3600 to 4500, and the charge time is half of that;
    // the event world stays at 3600.
    EXPECT_EQ(r.GetBoosterMaxTime(WorldType::Main), 4500);
    EXPECT_EQ(r.GetBoosterChargeTime(WorldType::Main), 2250);
    EXPECT_EQ(r.GetBoosterMaxTime(WorldType::GoldMine), 3600);
    // Slots count from 0 and the first is free. The slot research is done for the main world only,
    // so slot 1 of the event factory still costs 1000.
    EXPECT_EQ(r.GetStaffSlotCost("F_Laser", 0, WorldType::Main), BigNum(0));
    EXPECT_EQ(r.GetStaffSlotCost("F_Laser", 1, WorldType::Main), BigNum(500));
    EXPECT_EQ(r.GetStaffSlotCost("F_Laser", 2, WorldType::Main), BigNum(1500));
    EXPECT_EQ(r.GetStaffSlotCost("F_EDig", 1, WorldType::GoldMine), BigNum(1000));
}

TEST_F(StatResearchTest, PetsMultiplyTheirKindInTheMainWorld) {
    // With no pets the product is empty and reads 1.
    EXPECT_EQ(StatCalcPet::GetDismantleATkPetStat(WorldType::Main), BigNum(1));
    data->petInfo()->AddPet("Pet_D");
    data->petInfo()->AddLv("Pet_D", 1);
    data->petInfo()->AddPet("Pet_S");
    data->petInfo()->AddPet("Pet_D2");
    EXPECT_EQ(Logic_Pet::GetPetKeysFromFacType(FactoryType::Dismantle), (std::vector<std::string>{"Pet_D", "Pet_D2"}));
    // Pet_D gives 1.5 at level 1 and 3 after the added level, and Pet_D2 gives 2, so the product
    // is 6. Pet_S is of another kind and stays out.
    EXPECT_NEAR(static_cast<double>(StatCalcPet::GetDismantleATkPetStat(WorldType::Main)), 3 * 2, 1e-9);
    EXPECT_EQ(StatCalcPet::GetDismantleATkPetStat(WorldType::GoldMine), BigNum(1));
    EXPECT_EQ(StatCalcPet::GetUpgradePowerPetStat(WorldType::Main), BigNum(1));
    // The screen's value: level 0 shows level 1; another stat is 1.
    EXPECT_NEAR(static_cast<double>(StatCalcPet::GetPetStat("Pet_D", 0, STAT::P_Atk)), 1.5, 1e-9);
    EXPECT_EQ(StatCalcPet::GetPetStat("Pet_D", 3, STAT::P_SaleCapacity), BigNum(1));
}

}  // namespace
