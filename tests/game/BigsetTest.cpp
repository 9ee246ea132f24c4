/*
 * Pins down the large-number moneys of the save, including the packer amounts kept beside each
 * money. The tests cover a new player's record and its trip through JSON, what a new world resets
 * and what an event end takes. The rest concerns the underlying map: finding kinds by name, reward
 * keys, and adding, spending and comparing. Amounts are BigNum values, and a kind without an entry
 * reads as zero.
 */
#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "support/FakeRecordNeighbours.h"
#include "userdata/Bigset.h"
#include "userdata/SaveData.h"

using Tessary::BigNum;
using UserData::Bigset;
using UserData::BigsetEx;
using UserData::DicBig;

namespace {

class BigsetTest : public testsupport::RecordTest {};

}  // namespace

TEST_F(BigsetTest, ANewPlayerHoldsTheFourMoneysAtZero) {
    Bigset bigset;
    EXPECT_EQ(bigset.gold(), BigNum());  // an empty map reads zero
    bigset.Init();
    bigset.SetStartData();
    // Only the four main kinds get a start entry; packer amounts are absent from the record until
    // one is set.
    EXPECT_EQ(UserData::SaveData::ToJson(bigset),
              R"({"Money":{"v":0.0,"u":0},"Gold":{"v":0.0,"u":0},"Diamond":{"v":0.0,"u":0},"Star":{"v":0.0,"u":0}})");
    bigset.packerGold(BigNum(1500.0));
    const auto back =
        UserData::SaveData::FromJson(UserData::SaveData::ToJson(bigset), UserData::RecordType::Of<Bigset>("Bigset"));
    // Loading returns a pointer to the base record, so it is tested for null before the cast reads
    // through it.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<const Bigset&>(*back).packerGold(), BigNum(1500.0));
}

TEST_F(BigsetTest, ANewMainWorldStartsAtTheStartMoneyEvenWhenMoneyWasHeld) {
    Bigset bigset;
    bigset.money(BigNum(9e9));
    bigset.packerMoney(BigNum(5.0));
    bigset.gold(BigNum(7.0));
    bigset.OnNewWorld("World_1_2");
    // The start money of 150 replaces the 9e9 held and is not added to it. The packer amount goes
    // to zero, and gold stays because it belongs to another world.
    EXPECT_EQ(bigset.money(), BigNum(150.0));
    EXPECT_EQ(bigset.packerMoney(), BigNum());
    EXPECT_EQ(bigset.gold(), BigNum(7.0));

    bigset.packerGold(BigNum(2.0));
    // The goldmine world clears gold and its packer amount, and gives no start money of its own;
    // the main money keeps its 150.
    bigset.OnNewWorld("World_1000_1");
    EXPECT_EQ(bigset.gold(), BigNum());
    EXPECT_EQ(bigset.packerGold(), BigNum());
    EXPECT_EQ(bigset.money(), BigNum(150.0));
}

TEST_F(BigsetTest, AnEventEndTakesTheEventMoneysAndKeepsTheMainOnes) {
    Bigset bigset;
    for (BigsetKind kind : {BigsetKind::Money, BigsetKind::PackerMoney, BigsetKind::Gold, BigsetKind::PackerGold,
                            BigsetKind::Diamond, BigsetKind::PackerDia, BigsetKind::Star, BigsetKind::PackerStar}) {
        bigset.Set(kind, BigNum(4.0));
    }
    // All eight kinds hold 4 at this point, so what survives shows that the main pair alone is
    // spared.
    bigset.ClearEventMode();
    EXPECT_EQ(bigset.money(), BigNum(4.0));
    EXPECT_EQ(bigset.packerMoney(), BigNum(4.0));
    for (BigsetKind kind : {BigsetKind::Gold, BigsetKind::PackerGold, BigsetKind::Diamond, BigsetKind::PackerDia,
                            BigsetKind::Star, BigsetKind::PackerStar}) {
        EXPECT_EQ(bigset.Get(kind), BigNum()) << DicBig::Key(kind);
    }
}

TEST_F(BigsetTest, KindsNamesAndRewardKeys) {
    EXPECT_EQ(DicBig::ConvKind("PackerStar"), BigsetKind::PackerStar);
    // Names must match in case as well; an unknown name gives NONE and does not throw.
    EXPECT_EQ(DicBig::ConvKind("packerstar"), BigsetKind::NONE);
    // A packer kind shares the reward key of its money.
    EXPECT_EQ(BigsetEx::ToReward(BigsetKind::PackerGold), "Reward_Bigset_Gold");
    EXPECT_EQ(BigsetEx::ToReward(BigsetKind::Star), "Reward_Bigset_Star");
    platform::LogCapture log;
    EXPECT_EQ(BigsetEx::ToReward(BigsetKind::NONE), std::nullopt);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Wrong Kind Convert To Reward NONE"));

    DicBig bag;
    EXPECT_FALSE(bag.HasValue("Money"));
    bag.AddVal(BigsetKind::Money, BigNum(2.0));
    // Holding exactly the price is enough: 2 covers 2 but not 3.
    EXPECT_TRUE(bag.HasEnough(BigsetKind::Money, BigNum(2.0)));
    EXPECT_FALSE(bag.HasEnough("Money", BigNum(3.0)));
    // Spending does not check the balance: 2 - 5 is stored as -3, so callers that must not go
    // negative ask HasEnough first.
    EXPECT_EQ(bag.SubVal(BigsetKind::Money, BigNum(5.0)), BigNum(-3.0));
}
