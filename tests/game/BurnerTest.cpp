/*
 * Runs the burner through simulated seconds and records each on or off message its owner hears.
 * Burning ends by itself after its game time, or early when the owner leaves.
 */
#include "rules/Burner.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.h"
#include "support/FreshEngineTest.h"

namespace {

class BurnerTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        burner = Place<Burner>("Manager");
        burner->OnEnter([this](bool on) { told.push_back(on); });
    }
    Burner* burner = nullptr;
    std::vector<bool> told;
};

}  // namespace

TEST_F(BurnerTest, BurnsForItsSecondsOfGameTime) {
    burner->OnStartBurning(2.0f);
    EXPECT_TRUE(burner->IsBurning());
    // At scale 0 the five seconds use up nothing, so the full 2 seconds remain once the scale is
    // back at 1.
    platform::Time::timeScale(0.0f);
    Seconds(5);
    EXPECT_TRUE(burner->IsBurning());
    platform::Time::timeScale(1.0f);
    Seconds(2);
    EXPECT_FALSE(burner->IsBurning());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(BurnerTest, AnOwnerLeavingWhileBurningHearsFalseOnceAndNoLaterStop) {
    burner->OnStartBurning(2.0f);
    Seconds(1);
    burner->OnExit();
    Seconds(5);
    // Leaving after 1 of 2 seconds sends the false at once; the planned end falls within the next
    // 5 seconds and must not send a second.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}
