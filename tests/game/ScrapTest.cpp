/*
 * Drives the scrap pieces that a hit on junk throws out, and checks that the counter rises by one
 * for each piece only once its flight is over. Each case builds the dismantle world, drops two
 * pieces and then steps frames.
 */
#include "world/Scrap.h"

#include <gtest/gtest.h>

#include "support/DismantleWorld.h"

namespace {

class ScrapTest : public testsupport::DismantleWorldTest {
protected:
    // A first drop step: two pieces fly.
    void DropTwo() {
        Hit(Landed(100), 10);
        ASSERT_EQ(ScrapsInFlight(), 2);
    }
};

TEST_F(ScrapTest, EveryPieceIsWorthOneOnceInTheHole) {
    BuildDismantle();
    DropTwo();
    Frames(10);
    EXPECT_EQ(Scrap(), 0) << "still jumping or waiting";
    Frames(40);
    EXPECT_EQ(ScrapsInFlight(), 0);
    EXPECT_EQ(Scrap(), 2);
    EXPECT_EQ(hud->scrapBar->cur, 2) << "the counter follows at once";
    EXPECT_EQ(hud->scrapBar->req, 5);

    Hit(CurJunk(), 10);  // the second step: reused pieces fly again
    ASSERT_EQ(ScrapsInFlight(), 2);
    Frames(50);
    EXPECT_EQ(Scrap(), 4);
}

TEST_F(ScrapTest, NothingIsCreditedWithoutAProduceFactory) {
    BuildDismantle(false);
    DropTwo();
    Frames(50);
    EXPECT_EQ(ScrapsInFlight(), 0);
    EXPECT_EQ(Scrap(), 0);
}

TEST_F(ScrapTest, PiecesFlyingAtTeardownAreNotCredited) {
    BuildDismantle();
    DropTwo();
    Frames(3);
    // Three frames in, both pieces are still uncredited; the 50 frames after it would otherwise be
    // enough to credit them.
    UnitManager::In()->OnExit();
    Frames(50);
    EXPECT_EQ(Scrap(), 0);
}

}  // namespace
