/*
 * Checks the rules for levelling managers up and the orders in which they are offered to
 * factories, the gold rush and laboratories. The tests put managers into the player's data with
 * Own, adjust level, cards, currency or placement directly, and then ask the static rule classes
 * for a verdict, a score or a sorted key list. Nothing is cached by the tests, so each change to
 * the data is followed by a fresh question. The expected lists depend on the order as well as the
 * content.
 */
#include <gtest/gtest.h>

#include "game/world/StatFixture.h"
#include "platform/engine/LogCapture.h"
#include "rules/Logic_Manager.h"
#include "rules/Logic_SortigManager.h"
#include "userdata/Asset.h"
#include "userdata/LaboratoryInfo.h"

namespace {

using Tessary::BigNum;

class Logic_ManagerTest : public testsupport::StatTest {
protected:
    // Drops the scores and keeps the order, so that a ranking can be compared as a plain list of
    // keys.
    static std::vector<std::string> Keys(const Logic_SortigManager::Scores& scores) {
        std::vector<std::string> out;
        for (const auto& [key, score] : scores) out.push_back(key);
        return out;
    }
};

TEST_F(Logic_ManagerTest, StartLevelsComeFromTheFirstRowAskingTheGradeForACard) {
    // The shipped level table: Rare from level 1, Epic from 3, Legend from 5.
    EXPECT_EQ(Logic_Manager::GetManagerStartLv(1), 1);
    EXPECT_EQ(Logic_Manager::GetManagerStartLv(2), 3);
    // The overload by key looks the grade up first: Man_Sale is a Legend, hence level 5.
    EXPECT_EQ(Logic_Manager::GetManagerStartLv("Man_Sale"), 5);
    platform::LogCapture log;
    // Grade 4 has no row that asks for it, so the answer falls back to level 1 and an error is
    // logged.
    EXPECT_EQ(Logic_Manager::GetManagerStartLv(4), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "시작레벨"));
}

TEST_F(Logic_ManagerTest, ALevelUpNeedsTheCardsTheCurrencyAndRoomAbove) {
    EXPECT_FALSE(Logic_Manager::IsUpgradable("Man_Dig")) << "not owned";
    Own("Man_Dig", 1);  // one card; level 1 of a Rare asks for 1 card and 10 gold hammers
    EXPECT_EQ(Logic_Manager::GetLvUpCostType("Man_Dig"), "GoldHammer");
    EXPECT_TRUE(Logic_Manager::HasEnoughCardToLvUp("Man_Dig"));
    // The card is there but the 10 hammers are not, so currency alone blocks the level-up.
    EXPECT_FALSE(Logic_Manager::IsUpgradable("Man_Dig"));
    data->asset()->Set(AssetKind::GoldHammer, 10);
    EXPECT_TRUE(Logic_Manager::IsUpgradable("Man_Dig"));
    // Cards and hammers are raised far beyond need, leaving the level as the only possible reason
    // for the refusal.
    data->manInfo()->Get("Man_Dig")->lv = 99;
    data->manInfo()->Get("Man_Dig")->count = 999;
    data->asset()->Set(AssetKind::GoldHammer, 1000000);
    EXPECT_FALSE(Logic_Manager::IsUpgradable("Man_Dig")) << "the top level";
}

TEST_F(Logic_ManagerTest, FactoryOrderPutsOwnedFirstThenKindThenGradeAndKeepsTableOrderOnTies) {
    const auto before = Keys(Logic_SortigManager::GetFactorySortedMans(WorldType::Main));
    EXPECT_EQ(before, (std::vector<std::string>{"Man_Dig", "Man_Dig2", "Man_Make", "Man_Make2", "Man_Sale",
                                                "Man_Cost"}));
    Own("Man_Cost", 1);
    // The sum is 10,106,100. The ten million dwarfs the other terms, which is what lifts Man_Cost
    // from last place in the table to the front.
    EXPECT_EQ(Logic_SortigManager::GetSortValueFactoryType("Man_Cost"), 10000000 + 100000 + 6000 + 100);
    EXPECT_EQ(Keys(Logic_SortigManager::GetFactorySortedMans(WorldType::Main)).front(), "Man_Cost");
    // Same level and grade: the dismantle manager leads the sale manager by 3000.
    Own("Man_Dig2", 5);
    // Raised to the level of Man_Dig2, so level no longer separates the two and the kind decides.
    data->manInfo()->Get("Man_Cost")->lv = 5;
    const auto after = Keys(Logic_SortigManager::GetFactorySortedMans(WorldType::Main));
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 2),
              (std::vector<std::string>{"Man_Dig2", "Man_Cost"}));
}

TEST_F(Logic_ManagerTest, PlaceableManagersAreOwnedFreeAndOfTheFactorysKind) {
    Own("Man_Dig", 1);
    Own("Man_Dig2", 3);
    Own("Man_Sale", 5);
    // Man_Dig2 leads although the table lists Man_Dig first. Man_Sale is owned and free but of
    // another kind, so it is missing.
    EXPECT_EQ(Logic_SortigManager::GetFactoryPlacableMans(WorldType::Main, "F_Dig"),
              (std::vector<std::string>{"Man_Dig2", "Man_Dig"}));
    // Once placed, Man_Dig2 drops out even for the very factory that holds it.
    data->facInfo()->_PlaceManager("F_Dig", 0, "Man_Dig2");
    EXPECT_EQ(Logic_SortigManager::GetFactoryPlacableMans(WorldType::Main, "F_Dig"),
              (std::vector<std::string>{"Man_Dig"}));
}

TEST_F(Logic_ManagerTest, TheGoldRushTakesOwnedMainDismantleManagersByMainStatAndCombatSkills) {
    Own("Man_Dig", 5);
    Own("Man_Dig2", 1);
    Own("Man_Sale", 1);
    Own("Man_Event", 1);
    // Man_Dig2: main 3, its only unlocked combat skill the group crit 0.02; the late attack skill is locked.
    EXPECT_NEAR(static_cast<double>(Logic_SortigManager::GetGoldRushManagerSkillScore("Man_Dig2")), 0.02, 1e-6);
    // The main stat 2 grows by half at each of the four steps from level 1 to 5, giving 10.125.
    // The combat skills add 1.52, so the score is 11.645 against about 3.02 for Man_Dig2.
    EXPECT_NEAR(static_cast<double>(Logic_SortigManager::GetRushManagerSortScore("Man_Dig")),
                2 * 1.5 * 1.5 * 1.5 * 1.5 + 1.0 + 0.02 + 0.5, 1e-5);
    // Man_Sale and Man_Event are owned too, yet neither may appear.
    EXPECT_EQ(Logic_SortigManager::GetGoldRushPlacableMans(), (std::vector<std::string>{"Man_Dig", "Man_Dig2"}));
}

TEST_F(Logic_ManagerTest, LaboratoryManagersCutTheTimeByGradeAndLevelUpToTheCap) {
    Own("Man_Dig", 1);
    Own("Man_Sale", 1);
    Own("Man_Cost", 1);
    // An empty key stands for no manager and cuts nothing.
    EXPECT_FLOAT_EQ(Logic_SortigManager::GetReductionResTime(""), 0.0f);
    EXPECT_FLOAT_EQ(Logic_SortigManager::GetReductionResTime("Man_Dig"), 0.1f);
    EXPECT_EQ(Logic_SortigManager::GetReductionResTimeToPercent("Man_Dig"), "10%");
    EXPECT_FLOAT_EQ(Logic_SortigManager::GetReductionResTime("Man_Sale"), 0.3f);
    data->manInfo()->Get("Man_Sale")->lv = 5;  // 0.3 + 4 x 0.05, capped at 0.4
    EXPECT_FLOAT_EQ(Logic_SortigManager::GetReductionResTime("Man_Sale"), 0.4f);
    // Man_Dig is passed in first, but Man_Sale with its cut of 0.4 overtakes the 0.1 of Man_Dig.
    EXPECT_EQ(Logic_SortigManager::SortingLabManager({"Man_Dig", "Man_Sale", "Man_Cost"}),
              (std::vector<std::string>{"Man_Sale", "Man_Dig", "Man_Cost"}));
}

TEST_F(Logic_ManagerTest, ALaboratoryConformsToTheKindOfItsResearch) {
    Own("Man_Dig", 1);
    Own("Man_Make", 3);
    Own("Man_Sale", 5);
    auto labs = data->labInfo();
    labs->AddLaboratory("Lab_1");
    labs->AddLaboratory("Lab_2");
    labs->SetResearch("Lab_1", "R_Atk");
    EXPECT_EQ(Logic_SortigManager::GetConformityTypeManagerKeys("Lab_1"), (std::vector<std::string>{"Man_Dig"}));
    EXPECT_EQ(Logic_SortigManager::GetNonConformityTypeManagerKeys("Lab_1"),
              (std::vector<std::string>{"Man_Make", "Man_Sale"}));
    EXPECT_EQ(Logic_SortigManager::GetAutoEquipManagerKey("Lab_1"), "Man_Dig");
    labs->SetResearch("Lab_2", "R_Delay");  // a utility research
    // A utility research accepts each of the three owned managers, so the opposite list has to be
    // empty.
    EXPECT_EQ(Logic_SortigManager::GetConformityTypeManagerKeys("Lab_2").size(), 3u);
    EXPECT_TRUE(Logic_SortigManager::GetNonConformityTypeManagerKeys("Lab_2").empty());
    EXPECT_EQ(Logic_SortigManager::GetAutoEquipManagerKey("Lab_2"), "Man_Sale");
    labs->SetManager("Lab_1", "Man_Dig");
    // Man_Make and Man_Sale are still free, but they do not conform to R_Atk. Automatic choice
    // returns an empty key rather than falling back to them.
    EXPECT_EQ(Logic_SortigManager::GetAutoEquipManagerKey("Lab_1"), "") << "all placed";
}

}  // namespace
