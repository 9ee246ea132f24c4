/*
 * Checks how manager cards are drawn from a gacha row: how many kinds come out, how the cards are
 * shared among them, and which grade and factory type they belong to. Each test writes its own
 * small gacha sheet, installs it through the sheets member, seeds Rands, and then calls
 * PickManagers by row key over many rounds. The sheet must be in place before the first pick,
 * because the keys exist only there. Total adds up the cards, while Count gives the number of
 * distinct managers.
 */
#include "rules/Logic_Gacha.h"

#include <gtest/gtest.h>

#include "core/Rands.h"
#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/SheetTables.h"
#include "tables/Managers.h"
#include "tables/generated/TableGacha.h"

namespace {

using Lines = std::vector<std::string>;

class LogicGachaTest : public testsupport::FreshEngineTest {
protected:
    // Prepends the name row and the type row, so a test supplies only data rows. The values of a
    // row must follow this column order, with five columns for each grade: kinds from and to,
    // cards from and to, then the chance.
    static std::string Sheet(const std::string& rows) {
        return "DB_FIELD_NAMES,worldType,gachaType,target,legendCountMin,legendCountMax,legendMin,legendMax,"
               "legendPerValue,epicCountMin,epicCountMax,epicMin,epicMax,epicPerValue,rareCountMin,rareCountMax,"
               "rareMin,rareMax,rarePerValue,rewardKey_1,rewardMin1,rewardMax1,rewardKey_2,rewardMin2,rewardMax2\n"
               "DB_FIELD_TYPES,enum_WorldType,enum_GachaType,string,int,int,int,int,float,int,int,int,int,float,int,"
               "int,int,int,float,string,int,int,string,int,int\n" +
               rows;
    }
    static int Total(const UserData::HashDictionary<std::string, int>& picks) {
        int n = 0;
        for (const auto& [key, count] : picks) n += count;
        return n;
    }
    testsupport::SheetTables sheets;
};

TEST_F(LogicGachaTest, SharingTheCardsLowersTheKindsNeverTheCards) {
    // Rare only, always drawn, from the twelve rare managers of the main world.
    struct Case {
        int kinds;
        int cards;
        int expectKinds;
    };
    // The last kind takes at least two cards, so 3 cards cannot cover 3 kinds: 1 + 2 makes two. 14
    // kinds stop at the twelve managers that exist, and 2 cards go to a single kind.
    const std::vector<Case> cases{{1, 10, 1}, {3, 10, 3}, {14, 20, 12}, {3, 3, 2}, {3, 2, 1}, {2, 1, 1}, {2, 0, 0}};
    std::string rows;
    for (const Case& c : cases) {
        // The key joins both numbers, as in G_3_10, so two cases with the same pair would collide
        // in the sheet.
        rows += "G_" + std::to_string(c.kinds) + "_" + std::to_string(c.cards) +
                ",Main,Manager,None,0,0,0,0,0,0,0,0,0,0," + std::to_string(c.kinds) + "," + std::to_string(c.kinds) +
                "," + std::to_string(c.cards) + "," + std::to_string(c.cards) + ",1.0,,0,0,,0,0\n";
    }
    sheets.Use<Tessary::Table::TableGacha>("Gacha", Sheet(rows));
    Rands::SetSeed(9);
    for (const Case& c : cases) {
        for (int round = 0; round < 40; ++round) {
            const auto& picks =
                Logic_Gacha::PickManagers("G_" + std::to_string(c.kinds) + "_" + std::to_string(c.cards));
            ASSERT_EQ(picks.Count(), c.expectKinds) << c.kinds << " kinds, " << c.cards << " cards";
            // Fewer kinds must not lose cards: 3 kinds with 2 cards still pay 2 cards, both to one
            // manager.
            EXPECT_EQ(Total(picks), c.expectKinds == 0 ? 0 : c.cards);
            int last = 0;
            for (const auto& [key, count] : picks) {
                EXPECT_GE(count, 1);
                EXPECT_EQ(Tables::Managers::GetGrade(key), 1);
                // After the loop this holds the count of the last entry visited, so the check
                // below relies on the dictionary iterating in drawing order.
                last = count;
            }
            // With two kinds or more, the kind drawn last takes what remains: at least two.
            if (c.expectKinds >= 2) {
                EXPECT_GE(last, 2);
            }
        }
    }
}

TEST_F(LogicGachaTest, AGradeTakesPartByItsChanceAndDrawsFromItsFactoryType) {
    // G_Sure has chance 1.0 for legend and rare, G_Never has counts of one but chance 0 for each
    // grade, and G_Empty is sure to draw from a pool with no candidates.
    sheets.Use<Tessary::Table::TableGacha>(
        "Gacha", Sheet("G_Sure,Main,Manager,Sale,1,1,3,3,1.0,0,0,0,0,0,2,2,10,10,1.0,,0,0,,0,0\n"
                       "G_Never,Main,Manager,None,1,1,1,1,0,1,1,1,1,0,1,1,1,1,0,,0,0,,0,0\n"
                       "G_Empty,GoldMine,Manager,Pachinko,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1.0,,0,0,,0,0\n"));
    Rands::SetSeed(1);
    for (int round = 0; round < 30; ++round) {
        const auto& picks = Logic_Gacha::PickManagers("G_Sure");
        int rare = 0;
        int legend = 0;
        for (const auto& [key, count] : picks) {
            EXPECT_EQ(Tables::Managers::GetManagerFacType(key), FactoryType::Sale) << key;
            (Tables::Managers::GetGrade(key) == 1 ? rare : legend) += count;
        }
        EXPECT_EQ(rare, 10);
        EXPECT_EQ(legend, 3);
        EXPECT_EQ(picks.Count(), 3);  // two rare kinds, one legend sale manager
    }
    EXPECT_EQ(Logic_Gacha::PickManagers("G_Never").Count(), 0);

    // Captured only from here on, so the single warning counted belongs to the G_Empty draw.
    platform::LogCapture log;
    EXPECT_EQ(Total(Logic_Gacha::PickManagers("G_Empty")), 0);  // no rare pachinko manager in the gold mine
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
}

}  // namespace
