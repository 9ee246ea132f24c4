/*
 * Loads a small advertisement sheet and checks the drone rows of a world: their keys, weights and
 * granted reward, and the weighted draw among them. Keys and weights keep sheet order, so a key
 * goes with the weight at the same position. The draw is random and is therefore seeded and judged
 * by frequency, while a world with nothing to draw yields an empty key and an error.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Rands.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/ADS.h"
#include "tables/TableADSData.h"
#include "tables/generated/TableADS.h"

namespace {

using namespace Tessary::Table;

class TablesADSTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        const std::string header =
            "DB_FIELD_NAMES,productIcon,worldType,adsType,appearRate,prefabName,currencyType,priceValue,rewardKey1,"
            "rewardValue1,rewardKey2,rewardValue2,rewardKey3,rewardValue3,rewardKey4,rewardValue4,rewardDisplayType\n"
            "DB_FIELD_TYPES,string,enum_WorldType,enum_ADSType,int,string,enum_CurrencyType,float,string,int,string,"
            "int,"
            "string,int,string,int,enum_RewardDisplayType\n";
        // Main_1 stands between the Galaxy rows, so the lists below also show that rows of other
        // worlds are skipped.
        sheets.Use<TableADS>("ADS", header +
                                        "Galaxy_1,,Galaxy,Drone,5,,ADS,0,Reward_Asset_Gem,20,,0,,0,,0,Page\n"
                                        "Main_1,,Main,Drone,10,,ADS,0,Reward_Asset_Gem,20,,0,,0,,0,Page\n"
                                        "Galaxy_2,,Galaxy,Drone,0,,ADS,0,Reward_Asset_Gem,20,,0,,0,,0,Page\n"
                                        "Galaxy_3,,Galaxy,Drone,15,,ADS,0,,0,Reward_Asset_Gem,5,,0,,0,Box\n"
                                        "Dia_1,,DiamondMine,Drone,0,,ADS,0,Reward_Asset_Gem,20,,0,,0,,0,Page\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(TablesADSTest, DroneKeysOfAWorld) {
    EXPECT_EQ(Tables::ADS::GetDroneADKeys(WorldType::Galaxy),
              (std::vector<std::string>{"Galaxy_1", "Galaxy_2", "Galaxy_3"}));
    EXPECT_EQ(Tables::ADS::_GetRandDroneRatios(WorldType::Galaxy), (std::vector<int>{5, 0, 15}));
    EXPECT_TRUE(Tables::ADS::GetDroneADKeys(WorldType::GoldMine).empty());

    EXPECT_EQ(Tables::ADS::Get("Galaxy_1")->rInfo.key, "Reward_Asset_Gem");
    EXPECT_EQ(Tables::ADS::Get("Galaxy_1")->rInfo.amount, Tessary::BigNum(20.0));
    // Only the first reward column is granted.
    EXPECT_TRUE(Tables::ADS::Get("Galaxy_3")->rInfo.key.empty());
    EXPECT_EQ(Tables::ADS::Get("Galaxy_3")->rInfo.amount, Tessary::BigNum());
}

TEST_F(TablesADSTest, DronesDrawnByWeight) {
    Rands::SetSeed(3);
    std::map<std::string, int> drawn;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++drawn[Tables::ADS::GetRandAdKey(WorldType::Galaxy)];
    // Asked through count() because operator[] would insert the missing key; a weight of 0 keeps
    // Galaxy_2 out of the draw.
    EXPECT_EQ(drawn.count("Galaxy_2"), 0u);
    EXPECT_EQ(drawn["Galaxy_1"] + drawn["Galaxy_3"], draws);
    // Weights 5, 0 and 15 add up to 20, so Galaxy_1 expects 5/20 of 20000 draws, 5000, give or
    // take 400; one standard deviation is about 61.
    EXPECT_NEAR(drawn["Galaxy_1"], draws * 0.25, draws * 0.02);
}

TEST_F(TablesADSTest, NoWeightDrawsNoDrone) {
    platform::LogCapture log;
    // DiamondMine has one row of weight 0 and GoldMine has no rows; both answer an empty key, with
    // one error per call.
    EXPECT_EQ(Tables::ADS::GetRandAdKey(WorldType::DiamondMine), "");
    EXPECT_EQ(Tables::ADS::GetRandAdKey(WorldType::GoldMine), "");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

}  // namespace
