/*
 * Checks the list of hit points parsed from the gold rush rows, on the shipped sheet and on a
 * two-row one.
 */
#include <gtest/gtest.h>

#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/GoldRush.h"

namespace {

class TablesGoldRushTest : public testsupport::FreshEngineTest {};

TEST_F(TablesGoldRushTest, HitPointsInLevelOrder) {
    const auto& hps = Tables::GoldRush::GetJunkHps();
    ASSERT_EQ(hps.size(), Tables::GoldRush::datas().size());
    EXPECT_EQ(hps.front(), Tessary::BigNum(1000));
    // Strictly greater: two levels with equal hit points would fail too.
    for (std::size_t i = 1; i < hps.size(); ++i) EXPECT_GT(hps[i], hps[i - 1]) << i;
}

TEST_F(TablesGoldRushTest, AnEmptyHitPointTextReadsAsZero) {
    testsupport::TableFixtures tables;
    tables.Add<Tessary::Table::TableGoldRush>(
        "GoldRush", "DB_FIELD_NAMES,junkHP\nDB_FIELD_TYPES,string\nGoldRush_1,\nGoldRush_2,1.5a\n");
    const auto& hps = Tables::GoldRush::GetJunkHps();
    ASSERT_EQ(hps.size(), 2u);
    EXPECT_EQ(hps[0], Tessary::BigNum(0));
    EXPECT_EQ(hps[1], Tessary::BigNum(1500));
    // The qualified call reads the cell's text as written, while the list holds the parsed number,
    // where the suffix a stands for thousands: 1.5a becomes 1500.
    EXPECT_EQ(Tables::GoldRush::Get("GoldRush_2")->BaseTableGoldRushData::junkHP(), "1.5a");
}

}  // namespace
