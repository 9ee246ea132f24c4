/*
 * Checks the hit point and chip arithmetic of a junk pile's model alone, with two small tables in
 * place of the shipped ones. The tables must be added before a pile is built, because its HP,
 * growth and drops come from them. Each test takes an entered pile and reads the results of its
 * hits.
 */
#include "world/MiniJunkModel.h"

#include <gtest/gtest.h>

#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/generated/TableDefine.h"
#include "tables/generated/TableJunk.h"

using Tessary::BigNum;

namespace {

class MiniJunkModelTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        fixtures.Add<Tessary::Table::TableDefine>("Define",
                                                  "DB_FIELD_NAMES,value,valueStr\nDB_FIELD_TYPES,float,string\n"
                                                  "MINIGAME_JUNKHP,100,\nMINIGAME_JUNKHP_INCREASE,1.5,\n");
        // Ten drops over the whole pile with one chip each, so the number of chips equals the
        // number of tenths crossed.
        fixtures.Add<Tessary::Table::TableJunk>(
            "Junk",
            "DB_FIELD_NAMES,spineKey,scaleRate,hpRate,fxHit,scrapDropTotalHit,scrapDropPerHit,scrapDropPerDeath,"
            "scrapDropList\n"
            "DB_FIELD_TYPES,string,float,float,string,int,int,int,list_string\n"
            "Junk_1,Spine_Junk_1,1,1,Fx_JunkHit,10,1,3,Scrap_1\n");
    }
    // Enters the pile before returning it, so callers get one with full HP that is ready to be
    // hit.
    MiniJunkModel Pile(int destroyedBefore) {
        MiniJunkModel pile("Junk_1", "Spine_Junk_1", destroyedBefore);
        pile.OnEnter();
        return pile;
    }
    testsupport::TableFixtures fixtures;
};

TEST_F(MiniJunkModelTest, EachDestroyedPileGrowsTheNext) {
    EXPECT_EQ(Pile(0).maxHp(), BigNum(100));
    EXPECT_EQ(Pile(1).maxHp(), BigNum(150));
    const MiniJunkModel third = Pile(2);
    // Growth compounds: 100 * 1.5 * 1.5 = 225.
    EXPECT_EQ(third.maxHp(), BigNum(225));
    EXPECT_EQ(third.curHp(), BigNum(225));
    // Zero while the HP are full, so this is not the share of HP left.
    EXPECT_EQ(third.junkHpRatio(), 0);
    EXPECT_EQ(third.state(), MiniJunkModel::State::HitReady);
}

TEST_F(MiniJunkModelTest, ChipsComeByTenthsAndAtMostTenOverAPile) {
    MiniJunkModel pile = Pile(0);
    auto hit = pile.OnHit(BigNum(25));  // 75 left: two tenths crossed
    EXPECT_EQ(hit.scraps.size(), 2u);
    hit = pile.OnHit(BigNum(2.6));  // truncated to 2: 73 left, no tenth crossed nor next in reach
    EXPECT_EQ(pile.curHp(), BigNum(73));
    EXPECT_FALSE(hit.scrapDropped);
    size_t total = 2;
    while (!hit.isDie) {
        // From 73, ten hits of 7 leave 3 and the eleventh overshoots; the HP then stop at 0.
        hit = pile.OnHit(BigNum(7));
        total += hit.scraps.size();
    }
    // Includes the two chips of the first hit. The three for the pile's death are not part of the
    // hits' lists.
    EXPECT_EQ(total, 10u);
    EXPECT_EQ(pile.curHp(), BigNum(0));
}

}  // namespace
