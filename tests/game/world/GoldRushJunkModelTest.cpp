/*
 * Strikes a junk model without any scene object and checks what each hit pays out. A one-row table
 * is installed first, then the model is made from its key and filled with hit points on entry. Hit
 * points are divided into equal shares that pay scraps as they are passed, and hammers and skins
 * follow the thirds of the full amount. The model remembers what it has paid, so results depend on
 * the order of hits.
 */
#include "world/GoldRushJunkModel.h"

#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FreshEngineTest.h"
#include "support/TableFixtures.h"
#include "tables/generated/TableJunk.h"

using Tessary::BigNum;

namespace {

constexpr const char* JUNK_HEADER =
    "DB_FIELD_NAMES,spineKey,scaleRate,hpRate,fxHit,scrapDropTotalHit,scrapDropPerHit,scrapDropPerDeath,"
    "scrapDropList\n"
    "DB_FIELD_TYPES,string,float,float,string,int,int,int,list_string\n";

class GoldRushJunkModelTest : public testsupport::FreshEngineTest {
protected:
    // A junk of the given shares, scraps per share and hit points.
    GoldRushJunkModel Junk(int totalHit, int perHit, int hp) {
        fixtures.Add<Tessary::Table::TableJunk>(
            "Junk", std::string(JUNK_HEADER) + "Junk_2000_1,Spine_Junk_GoldRush,1,1,Fx_JunkHit," +
                        std::to_string(totalHit) + "," + std::to_string(perHit) + ",2,Scrap_Gold_1\n");
        // The key has to match the row just added, since the model reads its shares and scrap
        // counts from the table by it.
        GoldRushJunkModel junk("Junk_2000_1", "Spine_Junk_GoldRush", 0);
        junk.OnEnter(BigNum(hp));
        return junk;
    }
    testsupport::TableFixtures fixtures;
};

TEST_F(GoldRushJunkModelTest, AHitFromFullToZeroPaysEveryShareAndAllThreeHammers) {
    GoldRushJunkModel junk = Junk(10, 3, 300);
    const auto hit = junk.OnHit(BigNum(300));
    EXPECT_TRUE(hit.isDie);
    EXPECT_TRUE(hit.scrapDropped);
    EXPECT_EQ(hit.scraps.size(), 10u);  // ten shares of three scraps, capped at the ten shares left
    EXPECT_EQ(hit.hammers, 3);
    EXPECT_EQ(junk.curHp(), BigNum(0));
    EXPECT_EQ(junk.GenerateScrapsWhenDie().size(), 2u);
}

TEST_F(GoldRushJunkModelTest, TheFirstHammerDropsAtExactlyTwoThirds) {
    GoldRushJunkModel junk = Junk(10, 1, 300);
    // Two thirds of 300 is 200. After 99 damage 201 are left, one above the mark, so no hammer
    // drops yet.
    auto hit = junk.OnHit(BigNum(99));
    EXPECT_EQ(hit.hammers, 0);
    hit = junk.OnHit(BigNum(1));  // 200 left
    EXPECT_TRUE(hit.hammerDropped);
    EXPECT_EQ(hit.hammers, 1);
    EXPECT_EQ(junk.goldHammerCount(), 1);
    hit = junk.OnHit(BigNum(200));
    // One hammer was already paid, so the hit to zero gives the two that remain.
    EXPECT_EQ(hit.hammers, 2);
    EXPECT_TRUE(hit.isDie);
}

TEST_F(GoldRushJunkModelTest, TheTestLooksOneHitAheadAndThenSendsAnEmptyList) {
    GoldRushJunkModel junk = Junk(10, 1, 100);
    auto hit = junk.OnHit(BigNum(5));  // 95 left; 95 - 5 reaches the first share
    EXPECT_TRUE(hit.scrapDropped);
    EXPECT_TRUE(hit.scraps.empty());
    hit = junk.OnHit(BigNum(5));
    // Now 90 of 100 are left, which is one full share of 10, and the scrap announced by the hit
    // before is paid.
    EXPECT_EQ(hit.scraps.size(), 1u);
    EXPECT_EQ(junk.dropCount(), 1);
}

TEST_F(GoldRushJunkModelTest, AHitBelowOneChangesNothing) {
    GoldRushJunkModel junk = Junk(10, 1, 100);
    const auto hit = junk.OnHit(BigNum(0.5));
    // Half a point of damage is dropped as a whole and is not saved up for later hits.
    EXPECT_EQ(junk.curHp(), BigNum(100));
    EXPECT_FALSE(hit.scrapDropped);
    EXPECT_FALSE(hit.isDie);
}

TEST_F(GoldRushJunkModelTest, FewerThanThreeSharesCapTheHammers) {
    GoldRushJunkModel junk = Junk(2, 1, 300);
    // A hit to zero would give three hammers, but two shares allow two.
    EXPECT_EQ(junk.OnHit(BigNum(300)).hammers, 2);
}

TEST_F(GoldRushJunkModelTest, SharesBelowOneReadAsOneAndAreLogged) {
    platform::LogCapture log;
    GoldRushJunkModel junk = Junk(0, 1, 100);
    const auto hit = junk.OnHit(BigNum(100));
    // With 0 read as 1, the whole junk is a single share: one scrap, and one hammer by the same
    // cap.
    EXPECT_EQ(hit.scraps.size(), 1u);
    EXPECT_EQ(hit.hammers, 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "scrapDropTotalHit 0"));
}

TEST_F(GoldRushJunkModelTest, TheSkinFollowsTheShareOfHitPointsLeft) {
    GoldRushJunkModel junk = Junk(10, 1, 300);
    const std::vector<std::string> skins{"intact", "cracked", "broken"};
    EXPECT_EQ(junk.GetCurSkinName(skins), "intact");
    // 199 of 300 is just under two thirds, so the second skin shows; the next hit leaves 99, just
    // under one third, and gives the third.
    junk.OnHit(BigNum(101));
    EXPECT_EQ(junk.GetCurSkinName(skins), "cracked");
    junk.OnHit(BigNum(100));
    EXPECT_EQ(junk.GetCurSkinName(skins), "broken");
    // An empty list answers an empty name, so the index is not used on it.
    EXPECT_EQ(junk.GetCurSkinName({}), "");
}

}  // namespace
