/*
 * Places the junk as a unit in the world and checks the events that its hits send. Damage goes
 * through the model, and the unit then turns the result into messages on the game and UI buses and
 * adds hammers to the shared runtime data. One journal records both buses, so the order between
 * them can be compared. Destruction puts the junk away, and entering it again starts a new level
 * on the same object.
 */
#include "world/GoldRushJunk.h"

#include <gtest/gtest.h>

#include "Tessary/Event/IEventParamExtensions.h"
#include "flow/RuntimeDataManager.h"
#include "support/ProgressionTest.h"
#include "support/TableFixtures.h"
#include "tables/generated/TableJunk.h"

using Tessary::BigNum;

namespace {

class GoldRushJunkTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        fixtures.Add<Tessary::Table::TableJunk>(
            "Junk",
            "DB_FIELD_NAMES,spineKey,scaleRate,hpRate,fxHit,scrapDropTotalHit,scrapDropPerHit,scrapDropPerDeath,"
            "scrapDropList\n"
            "DB_FIELD_TYPES,string,float,float,string,int,int,int,list_string\n"
            "Junk_2000_1,Spine_Junk_GoldRush,1,1,Fx_JunkHit,10,1,2,Scrap_Gold_1\n");
        junk = Place<GoldRushJunk>("GoldRushJunk");
        // The hammer count lives in the shared runtime data and not in the junk, so it is set to
        // zero before hits are counted.
        RuntimeDataManager::In()->goldRushHammer = 0;
        junk->OnEnter("Junk_2000_1", "Spine_Junk_GoldRush", 4, BigNum(300));
        // Entering may send events of its own; they are dropped here so that the journal begins
        // with the first hit.
        journal.clear();
    }
    void Hit(double damage) { junk->OnDamaged(nullptr, BigNum(damage), {}, DamageType::Click, 0.0f); }

    testsupport::TableFixtures fixtures;
    GoldRushJunk* junk = nullptr;
};

TEST_F(GoldRushJunkTest, OnlyTheRunningBattleMakesItHittable) {
    EXPECT_FALSE(junk->IsHitReady());
    RuntimeDataManager::In()->startGoldRush = true;
    EXPECT_TRUE(junk->IsHitReady());
    RuntimeDataManager::In()->startGoldRush = false;
}

TEST_F(GoldRushJunkTest, AFullToZeroHitSendsTheDropsThreeHammersAndTheDestructionGameThenUI) {
    // The lines are compared as exact text, including the space after the first "game:". The
    // hammers are announced before the hit points, and the destruction comes last.
    Hit(300);
    EXPECT_EQ(journal, (testsupport::Journal{"game: OnRushScrapSpawn", "game:OnDropGoldHammer", "ui:OnRefreshRushJunkHp",
                                             "game:DestoryRushJunk", "ui:DestoryRushJunk"}));
    std::vector<std::string> scraps;
    int junkIdx = -1;
    // The bus keeps just the parameters of its latest event, which is the destruction message
    // here, so they are read before anything else is sent.
    ASSERT_TRUE(Tessary::TryCast(uiBus->lastParams, scraps, junkIdx));
    // The row pays 2 scraps per death; the ten from the shares went out earlier in the spawn
    // event.
    EXPECT_EQ(scraps.size(), 2u);  // the death drop
    EXPECT_EQ(junkIdx, 4);
    EXPECT_EQ(RuntimeDataManager::In()->goldRushHammer, 3);
    EXPECT_FALSE(junk->InWorld());

    // A late hit on the pooled junk does nothing.
    journal.clear();
    Hit(10);
    EXPECT_TRUE(journal.empty());
}

// The pooled junk's next level renews its model: the level's index and hit points, nothing paid yet.
TEST_F(GoldRushJunkTest, TheNextLevelOnThePooledJunkStartsAfresh) {
    Hit(300);
    ASSERT_FALSE(junk->InWorld());
    junk->OnEnter("Junk_2000_1", "Spine_Junk_GoldRush", 5, BigNum(600));
    EXPECT_TRUE(junk->InWorld());
    EXPECT_EQ(junk->Model().junkIdx(), 5);
    EXPECT_EQ(junk->Model().spineKey(), "Spine_Junk_GoldRush");
    EXPECT_EQ(junk->Model().curHp(), BigNum(600));
    EXPECT_EQ(junk->Model().dropCount(), 0);
    EXPECT_EQ(junk->Model().goldHammerCount(), 0);
    RuntimeDataManager::In()->goldRushHammer = 0;
    Hit(200);  // a third of the new hit points: its first hammer again
    // 600 - 200 = 400 is exactly two thirds. With hammers still counted as paid from the level
    // before, none would drop.
    EXPECT_EQ(RuntimeDataManager::In()->goldRushHammer, 1);
}

TEST_F(GoldRushJunkTest, AHitBelowOneStillReportsTheHitPoints) {
    Hit(0.4);
    // The damage is too small to change the model, but the hit is still reported, with current and
    // full hit points both at 300.
    EXPECT_EQ(journal, (testsupport::Journal{"ui:OnRefreshRushJunkHp"}));
    BigNum cur, max;
    int idx = 0;
    ASSERT_TRUE(Tessary::TryCast(uiBus->lastParams, cur, max, idx));
    EXPECT_EQ(cur, BigNum(300));
    EXPECT_EQ(max, BigNum(300));
}

}  // namespace
