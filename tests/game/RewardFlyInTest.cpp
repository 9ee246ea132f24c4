/*
 * Grants an offline reward twice, before and after a fly-in is registered with RewardNeighbours,
 * and reads the Money entry of RuntimeDataManager after each grant. With a fly-in registered, that
 * entry holds the granted amount and runs down as the icons land.
 */
#include "ui/RewardFlyIn.h"

#include <gtest/gtest.h>

#include <memory>

#include "flow/IRewardIncome.h"
#include "flow/RuntimeDataManager.h"
#include "kinds/BigsetKind.h"
#include "rules/Offline.h"
#include "rules/RewardNeighbours.h"
#include "support/ProgressionTest.h"
#include "ui/RewardObjectManager.h"
#include "userdata/World.h"

using Tessary::BigNum;

namespace {

// A fixed income of 2 per second makes the reward for six days away greater than zero, which the
// later ASSERT_GT needs.
struct FixedProfit : IRewardIncome {
    BigNum GetProfitPerSec() override { return BigNum(2); }
    BigNum GetPickAxeProfitPerSec() override { return BigNum(); }
};

class RewardFlyInTest : public testsupport::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        RewardNeighbours::income(std::make_shared<FixedProfit>());
    }
    static BigNum MoneyInFlight() { return RuntimeDataManager::In()->bigset[static_cast<int>(BigsetKind::Money)]; }
};

}  // namespace

TEST_F(RewardFlyInTest, AGrantedRewardHoldsItsAmountBackOnlyOnceTheFlyInIsRegistered) {
    const int64_t offTs = Now();
    core().world()->GetOfflineTime(WorldType::Main)->SaveTimeOff(offTs);
    Pass(6 * 86400);
    Place<Tessary::RewardObjectManager>("RewardObjectManager");

    SubState::Offline::ReceiveOfflineReward("World_1_1", Now(), offTs, 1.0f, platform::Vector3());
    EXPECT_EQ(MoneyInFlight(), BigNum());  // unregistered: nothing flies

    RewardNeighbours::flyIn(std::make_shared<RewardFlyIn>());
    // A fresh leave time makes the second absence run from again, not from the first offTs.
    core().world()->GetOfflineTime(WorldType::Main)->SaveTimeOff(Now());
    const int64_t again = Now();
    Pass(6 * 86400);
    // Worked out before the grant, from the same two times, to serve as the expected total.
    const BigNum amount = SubState::Offline::GetOfflineReward("World_1_1", Now(), again);
    ASSERT_GT(amount, BigNum());
    SubState::Offline::ReceiveOfflineReward("World_1_1", Now(), again, 1.0f, platform::Vector3());
    // No icon template is pooled here, so each icon counts as landed when its turn comes: the first at once.
    EXPECT_EQ(MoneyInFlight(), amount - amount / BigNum(20));
    // 1.5 s of frames, enough for the other nineteen shares to come off.
    engine->StepFrames(30, 0.05);
    EXPECT_EQ(MoneyInFlight(), BigNum());
}
