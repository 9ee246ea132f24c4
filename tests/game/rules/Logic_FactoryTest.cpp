/*
 * Checks the factory rules: level-up prices, how many levels the wallet allows, when a factory
 * runs by itself, and how managers are placed and their slots unlocked. Most tests use the stat
 * fixture, changing user data directly and then asking the rule, which reads the wallet,
 * placements, research and settings from there. The auto-equip test also reads the event bus, as
 * its order of events matters. Two closing tests repeat the price and automation rules on the
 * factory world fixture.
 */
#include <gtest/gtest.h>

#include "Tessary/Event/IEventParamExtensions.h"
#include "game/rules/RuleBusLog.h"
#include "game/world/StatFixture.h"
#include "platform/engine/LogCapture.h"
#include "rules/IUnlockWorldLevels.h"
#include "rules/Logic_Factory.h"
#include "rules/RuleNeighbours.h"
#include "support/FactoryWorld.h"
#include "userdata/Bigset.h"
#include "userdata/UserConfig.h"

namespace {

using Tessary::BigNum;

class Logic_FactoryTest : public testsupport::StatTest {
protected:
    // Sets the balance instead of adding to it, so cases in one test don't build on each other.
    void Wallet(double money) { data->bigset()->Set(BigsetKind::Money, BigNum(money)); }
};

TEST_F(Logic_FactoryTest, PricesAreTheGeometricSumOfTheLevels) {
    // upCostDefault 10, ratio 2, no managers or research.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("F_Make", 1, 1), BigNum(10));
    // 10 + 20 + 40 = 70.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("F_Make", 1, 3), BigNum(70));
    // The first argument after the key is the current level: from level 3 a single step costs 10 x
    // 2 x 2 = 40.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("F_Make", 3, 1), BigNum(40));
    // Never below 1; a ratio of 1 prices every level alike.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("F_Cheap", 1, 1), BigNum(1));
    // With ratio 1 the starting level has no influence: 5 x 10 = 50.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("F_Flat", 4, 5), BigNum(50));
}

TEST_F(Logic_FactoryTest, ManagersAndResearchScaleThePriceOnce) {
    Own("Man_Cost", 1);  // a self skill halving the cost
    data->facInfo()->_PlaceManager("F_Dig", 0, "Man_Cost");
    Research("R_Cost", 1);  // the dismantle line's cost research: 1 - 0.5
    // The exact value is 17.5. Applying the two halvings a second time would give 4.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("F_Dig", 1, 3), BigNum(17)) << "70 x 0.5 x 0.5, truncated";
}

TEST_F(Logic_FactoryTest, TheWalletDecidesTheAffordableCount) {
    const struct {
        double wallet;
        int count;
    } cases[] = {{69, 2}, {75, 3}, {9, 0}, {0, 0}};
    // Two levels cost 30 and three cost 70, so 69 buys two and 75 buys three. 9 doesn't reach the
    // first price of 10.
    for (const auto& c : cases) {
        Wallet(c.wallet);
        EXPECT_EQ(Logic_Factory::GetMaxLvUpCount("F_Make", 1, BigsetKind::Money), c.count) << c.wallet;
    }
    // 49 / 10 = 4.9, cut to 4.
    Wallet(49);
    EXPECT_EQ(Logic_Factory::GetMaxLvUpCount("F_Flat", 1, BigsetKind::Money), 4) << "wallet / one price";
    // The quotient is far beyond the range of an int, so the count must stop near the int maximum
    // rather than overflow.
    Wallet(1e300);
    EXPECT_GT(Logic_Factory::GetMaxLvUpCount("F_Flat", 1, BigsetKind::Money), 2000000000) << "saturates";
}

TEST_F(Logic_FactoryTest, APressBuysOneOrUpToTheNextEvolutionLevel) {
    Wallet(1e9);
    // The setting hasn't been touched yet, and the press buys one level although the wallet could
    // pay for many.
    EXPECT_EQ(Logic_Factory::GetNextPossibleLv("F_Make", 8, BigsetKind::Money), 1);
    data->userConfig()->lvUpState = UserData::LvUpType::xMax;
    // The first evolution of typeA is at 10: from 8 the press stops there.
    EXPECT_EQ(Logic_Factory::GetNextPossibleLv("F_Make", 8, BigsetKind::Money), 2);
    // Levels 8 and 9 cost 1280 + 2560; with 2000 only one is affordable.
    Wallet(2000);
    // Level 8 costs 10 x 2^7 = 1280. Adding level 9 makes 3840, more than the 2000 available.
    EXPECT_EQ(Logic_Factory::GetNextPossibleLv("F_Make", 8, BigsetKind::Money), 1);
    // 100 is less than the 1280 for one level, so the answer is 0 both here and in the x1 mode
    // below.
    Wallet(100);
    EXPECT_EQ(Logic_Factory::GetNextPossibleLv("F_Make", 8, BigsetKind::Money), 0);
    data->userConfig()->lvUpState = UserData::LvUpType::x1;
    EXPECT_EQ(Logic_Factory::GetNextPossibleLv("F_Make", 8, BigsetKind::Money), 0);
    // 5 is no known mode. It throws even though the wallet couldn't pay for a level anyway.
    data->userConfig()->lvUpState = static_cast<UserData::LvUpType>(5);
    EXPECT_THROW(Logic_Factory::GetNextPossibleLv("F_Make", 8, BigsetKind::Money), std::out_of_range);
}

TEST_F(Logic_FactoryTest, AKeyWithoutARowIsRefused) {
    platform::LogCapture log;
    // Plenty of money, so the refusals below can only come from the missing row.
    Wallet(1e9);
    EXPECT_FALSE(Logic_Factory::IsLvUpPossible("F_None", 1, 1, BigsetKind::Money));
    EXPECT_EQ(Logic_Factory::GetNextPossibleLv("F_None", 1, BigsetKind::Money), 0);
    EXPECT_FALSE(Logic_Factory::IsFactoryAuto("F_None"));
    EXPECT_FALSE(Logic_Factory::HasPlacableManager("F_None"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 4u);  // each refusal says so, naming the key
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "F_None"));
}

TEST_F(Logic_FactoryTest, AutomationNeedsOnePlacedManagerAtTheLevelOfTheEvolution) {
    EXPECT_FALSE(Logic_Factory::IsFactoryAuto("F_Dig")) << "no manager";
    data->facInfo()->Get("F_Dig")->SetLv(30);  // evolution 2, past the two entries 1 and 3
    // An evolution index past the end of the list uses the last entry, here 3.
    EXPECT_EQ(Logic_Factory::GetRequireAutoLv("F_Dig"), 3);
    Own("Man_Dig", 2);
    Own("Man_Dig2", 1);
    data->facInfo()->_PlaceManager("F_Dig", 0, "Man_Dig");
    data->facInfo()->_PlaceManager("F_Dig", 1, "Man_Dig2");
    // Levels 2 and 1 add up to 3, but they aren't summed: one manager has to reach the required
    // level alone.
    EXPECT_FALSE(Logic_Factory::IsFactoryAuto("F_Dig"));
    // Raising one of the two is enough; the other stays at level 1.
    data->manInfo()->Get("Man_Dig")->lv = 3;
    EXPECT_TRUE(Logic_Factory::IsFactoryAuto("F_Dig"));

    // Level 5 lies before the first evolution at 10, so the first entry, 1, applies again.
    data->facInfo()->Get("F_Dig")->SetLv(5);
    data->manInfo()->Get("Man_Dig")->lv = 1;
    EXPECT_TRUE(Logic_Factory::IsFactoryAuto("F_Dig"));
    EXPECT_FALSE(Logic_Factory::IsEnoughNextAutoLv("F_Dig", 5)) << "level 10 asks for 3";
}

TEST_F(Logic_FactoryTest, AutoEquipReplacesTheManagersOfAnActiveFactoryOnly) {
    // The log must be in place before the call, since the test reads the events sent during it.
    // Names and parameters share an index, so params[1] belongs to the first SpawnManager.
    auto* log = testsupport::RuleBusLog::Add();
    Own("Man_Dig", 1);
    Own("Man_Dig2", 4);
    while (data->facInfo()->GetManagerSlotCount("F_Dig") < 2) data->facInfo()->ExpendManagerSlot("F_Dig");
    data->facInfo()->_PlaceManager("F_Dig", 0, "Man_Dig");
    // Man_Dig at level 1 is taken out of slot 0, then Man_Dig2 at level 4 gets slot 0 and Man_Dig
    // returns in slot 1.
    Logic_Factory::AutoEquipManagers(WorldType::Main, "F_Dig");
    // The higher level first; the one taken off is a candidate again.
    EXPECT_EQ(log->names, (std::vector<std::string>{"RemoveManager", "SpawnManager", "SpawnManager"}));
    std::string facKey, manKey;
    int slot = -1;
    ASSERT_TRUE(Tessary::TryCast(log->params[1], facKey, manKey, slot));
    EXPECT_EQ(manKey, "Man_Dig2");
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(data->facInfo()->GetManager("F_Dig", 1), "Man_Dig");

    // Cleared so that the next comparison holds only the events of the second call.
    log->names.clear();
    data->facInfo()->Get("F_Dig")->isActivate = false;
    Logic_Factory::AutoEquipManagers(WorldType::Main, "F_Dig");
    // An inactive factory still loses both managers, but nobody is put back, so its slots end up
    // empty.
    EXPECT_EQ(log->names, (std::vector<std::string>{"RemoveManager", "RemoveManager"}));
    EXPECT_EQ(data->facInfo()->GetManagerCount("F_Dig"), 0);
}

TEST_F(Logic_FactoryTest, PlaceableManagersSitNowhereYet) {
    Own("Man_Dig", 1);
    EXPECT_TRUE(Logic_Factory::HasPlacableManager("F_Dig"));
    data->facInfo()->_PlaceManager("F_EDig", 0, "Man_Dig");
    EXPECT_FALSE(Logic_Factory::HasPlacableManager("F_Dig")) << "placed in another factory";
    // The filter drops managers that are placed somewhere. Man_Sale passes although this test
    // never adds it to the owned ones.
    EXPECT_TRUE(Logic_Factory::GetUsableManagers({"Man_Dig", "Man_Sale"}) == std::vector<std::string>{"Man_Sale"});
}

// Returns ten times the enum value, so an expected level can be traced back to its unlock type:
// 120 stands for the type with value 12.
class FixedUnlocks : public IUnlockWorldLevels {
public:
    int GetUnlockWorldLevel(UnlockType type) const override { return static_cast<int>(type) * 10; }
};

// Slot indexes start at 0 and the unlock names at 1, so index 3 belongs to ManagerSlot_4. An index
// or factory kind without an unlock gives None, but the kind None itself throws.
TEST_F(Logic_FactoryTest, ManagerSlotsUnlockByKindAndIndex) {
    EXPECT_EQ(Logic_Factory::GetManagerSlotUnlockType(FactoryType::Dismantle, 0), UnlockType::None);
    EXPECT_EQ(Logic_Factory::GetManagerSlotUnlockType(FactoryType::Dismantle, 3), UnlockType::Dismanatle_ManagerSlot_4);
    EXPECT_EQ(Logic_Factory::GetManagerSlotUnlockType(FactoryType::Sale, 2), UnlockType::Sale_ManagerSlot_3);
    EXPECT_EQ(Logic_Factory::GetManagerSlotUnlockType(FactoryType::Sale, 3), UnlockType::None);
    EXPECT_EQ(Logic_Factory::GetManagerSlotUnlockType(FactoryType::Manufacture, 1), UnlockType::None);
    EXPECT_THROW(Logic_Factory::GetManagerSlotUnlockType(FactoryType::None, 1), std::out_of_range);
    // Has to be installed before the two level lookups, which get their numbers through it.
    RuleNeighbours::unlocks(std::make_shared<FixedUnlocks>());
    EXPECT_EQ(Logic_Factory::GetManagerSlotUnlockWorldLv(FactoryType::Sale, 1), 120);
    EXPECT_EQ(Logic_Factory::GetManagerSlotUnlockWorldLv(FactoryType::Produce, 1), 0);
}

TEST_F(Logic_FactoryTest, ABigDealMultipliesTheLoadAndOtherwiseItIsTheLoad) {
    // Without a big deal the 9 is ignored and the load is paid as it is.
    EXPECT_EQ(Logic_Factory::CalcEarnMoney(WorldType::Main, false, BigNum(9), BigNum(100)), BigNum(100));
    // The passed 2 alone would make 200. The result of 600 shows that a further factor of 3 goes
    // into the multiplier.
    EXPECT_EQ(Logic_Factory::CalcEarnMoney(WorldType::Galaxy, true, BigNum(2), BigNum(100)), BigNum(600));
}

}  // namespace

namespace {

// The same rules on the shipped-style world the factory column runs on.
class Logic_FactoryColumnTest : public testsupport::FactoryWorldTest {};

}  // namespace

TEST_F(Logic_FactoryColumnTest, TheLevelUpPriceIsTheGeometricSumOfTheSingleLevelPrices) {
    // Fac_D: 10 for the first level, each level twice the one before.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_D", 1, 1), Tessary::BigNum(10));
    // 10 + 20 + 40 = 70, the same sum as in the stat fixture but from this world's own rows.
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_D", 1, 3), Tessary::BigNum(70));
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_D", 3, 1), Tessary::BigNum(40));
    EXPECT_EQ(Logic_Factory::GetLvUpCost("Fac_Cheap", 1, 1), Tessary::BigNum(1));  // 0.001, but at least 1
}

TEST_F(Logic_FactoryColumnTest, APlacedManagerOfTheRequiredLevelRunsTheFactory) {
    EXPECT_EQ(Logic_Factory::GetRequireAutoLv("Fac_M1"), 1);
    EXPECT_FALSE(Logic_Factory::IsFactoryAuto("Fac_M1"));  // nobody placed
    // The manager is added to the owned ones before being placed. Its level then meets the
    // requirement of 1 read above, and the same query turns from false to true.
    User::data()->manInfo()->AddManager("Managers_E_2", 1);
    Facs().PlaceManager("Fac_M1", 0, "Managers_E_2");
    EXPECT_TRUE(Logic_Factory::IsFactoryAuto("Fac_M1"));
}
