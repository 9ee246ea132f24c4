/*
 * Checks the offer to pay gems for whatever a purchase lacks: the gem price, the shortfall and the
 * texts shown. The action selects the formula: manager levels divide the lack, research points
 * multiply it, and money is turned into production time first. Tuning values come from a replaced
 * define sheet, and the production rate from the fixture's income fake, so a test sets both before
 * asking for a price.
 */
#include "rules/Logic_EasyBuy.h"

#include <gtest/gtest.h>

#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/LogCapture.h"
#include "support/FakeRewardNeighbours.h"
#include "support/SheetTables.h"
#include "tables/generated/TableDefine.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"

using Tessary::BigNum;

namespace {

class LogicEasyBuyTest : public rewardtest::RewardRulesTest {
protected:
    // The tuning keys of the offer, with the man-level divisors 5 (main) and 8 (events).
    void UseDefines(const std::string& divisionTime = "60") {
        // The minimum of 3.7 is deliberately not whole: it shows how the clamp ends up as an
        // integer price. Only the time divisor varies between tests.
        sheets.Use<Tessary::Table::TableDefine>("Define",
                                                "DB_FIELD_NAMES,value,valueStr\n"
                                                "DB_FIELD_TYPES,float,string\n"
                                                "EASYBUY_MAINMANUPASSETTYPE,5,\n"
                                                "EASYBUY_EVENTMANUPASSETTYPE,8,\n"
                                                "EASYBUY_DIVISION_TIME," +
                                                    divisionTime +
                                                    ",\n"
                                                    "EASYBUY_MULTIPLE_GEM,2,\n"
                                                    "EASYBUY_MINGEM,3.7,\n"
                                                    "EASYBUY_MAXGEM,3000,\n"
                                                    "LABPOINT_PER_GEM,4,\n");
    }
    testsupport::SheetTables sheets;
};

TEST_F(LogicEasyBuyTest, ManagerLevelsAndResearchPointsCostAtLeastOneGem) {
    UseDefines();
    struct Case {
        EasyBuyAction action;
        WorldType world;
        double lack;
        int gems;
    };
    // Main divides by 5 and GoldMine by 8: 10 / 5 = 2 and 40 / 8 = 5, while 4 / 5 = 0.8 still
    // costs 1. Research multiplies by 4, so 7 points cost 28. A lack of 0 costs 1 gem in both
    // formulas.
    for (const Case& c : {Case{EasyBuyAction::ManagerLvUp, WorldType::Main, 4, 1},
                          Case{EasyBuyAction::ManagerLvUp, WorldType::Main, 10, 2},
                          Case{EasyBuyAction::ManagerLvUp, WorldType::Main, 0, 1},
                          Case{EasyBuyAction::ManagerLvUp, WorldType::GoldMine, 40, 5},
                          Case{EasyBuyAction::BuyResearchPoint, WorldType::Main, 0, 1},
                          Case{EasyBuyAction::BuyResearchPoint, WorldType::Main, 7, 28}}) {
        EXPECT_EQ(Logic_EasyBuy::GetGemCostToCurType(c.action, BigNum(c.lack), c.world), c.gems)
            << Tessary::EnumToString(c.action) << " " << c.lack;
    }
    // Values outside the known actions throw, both above the range and below it, instead of
    // falling back to some price or title.
    EXPECT_THROW(Logic_EasyBuy::GetGemCostToCurType(static_cast<EasyBuyAction>(4), BigNum(1), WorldType::Main),
                 std::out_of_range);
    EXPECT_THROW(Logic_EasyBuy::GetTitleText(static_cast<EasyBuyAction>(-1)), std::out_of_range);
}

TEST_F(LogicEasyBuyTest, MoneyCostsTheSecondsOfProductionItStandsForWithinTheClamps) {
    UseDefines();
    income->profit = BigNum(10);
    struct Case {
        double lack;
        int gems;
    };
    // lack / 10 per second / 60 x 2 gems.
    for (const Case& c : {Case{300, 3}, Case{6000, 20}, Case{1e9, 3000}}) {
        // 300 gives 300 / 10 / 60 x 2 = 1, raised to the minimum 3.7 and cut to 3. 6000 gives 20,
        // inside the clamps. 1e9 gives over 3 million and stops at 3000.
        EXPECT_EQ(Logic_EasyBuy::GetGemCostToCurType(EasyBuyAction::BuyFactory, BigNum(c.lack), WorldType::Main),
                  c.gems)
            << c.lack;
        EXPECT_EQ(Logic_EasyBuy::GetGemCostToCurType(EasyBuyAction::BuyStaffSlot, BigNum(c.lack), WorldType::Main),
                  c.gems);
    }
    // No production at all: the most the offer asks.
    income->profit = BigNum();
    // Even a lack of 1 reaches the maximum, because without production no number of seconds would
    // cover it.
    EXPECT_EQ(Logic_EasyBuy::GetGemPriceForMoney(BigNum(1)), 3000);
}

TEST_F(LogicEasyBuyTest, ADivisorOfZeroCountsAsOne) {
    UseDefines("0");
    income->profit = BigNum(1);
    platform::LogCapture log;
    // With 1 in place of the divisor: 100 / 1 / 1 x 2 = 200, which lies within the clamps.
    EXPECT_EQ(Logic_EasyBuy::GetGemPriceForMoney(BigNum(100)), 200);
    // The replacement isn't silent: it leaves exactly one error in the log.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(LogicEasyBuyTest, ShortfallsAndTheirTexts) {
    Core().asset()->Set(AssetKind::Gem, 200);
    User::AddBigset(BigsetKind::Money, BigNum(400), Contents::Cheat);
    // The shortfall is the price minus the balance: 1434 - 200 = 1234 gems, and 1500 - 400 = 1100
    // money.
    EXPECT_EQ(Logic_EasyBuy::GetLackAssetPrice(CurrencyType::Gem, 1434), 1234);
    EXPECT_EQ(Logic_EasyBuy::GetLackBigsetPrice(CurrencyType::Money, BigNum(1500)), BigNum(1100));
    // Gems print as a plain integer, while money uses BigNum's own text form.
    EXPECT_EQ(Logic_EasyBuy::GetLackPriceText(CurrencyType::Gem, BigNum(1234)), "1234");
    EXPECT_EQ(Logic_EasyBuy::GetLackPriceText(CurrencyType::Money, BigNum(1.5e6)), BigNum(1.5e6).ToString());
    EXPECT_EQ(Logic_EasyBuy::GetDescText(CurrencyType::Money, EasyBuyAction::BuyFactory),
              Tessary::StringFormat::Format(StringEx::ToLang("Lo_Ask_EasyBuy"), StringEx::ToLang("Lo_Currency_Money")));
    EXPECT_EQ(Logic_EasyBuy::GetTitleText(EasyBuyAction::BuyResearchPoint),
              StringEx::ToLang("Lo_Laboratory_LackResPoint"));
}

}  // namespace
