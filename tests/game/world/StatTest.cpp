/*
 * Pins down when a stat set computes and how its ordered container behaves. CountingStat counts
 * its computations and copies the owner's value into Hp, so a test can change the owner and see
 * whether a read returned a kept or a fresh result.
 */
#include <gtest/gtest.h>

#include "world/Stat.h"

namespace {

using Tessary::BigNum;

class Owner : public IStatDataHandler {
public:
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    int value = 7;

private:
    std::unique_ptr<Stat> _stat;
};

// Counts its computations and holds the owner's value.
class CountingStat : public Stat {
public:
    explicit CountingStat(Owner& owner) : Stat(owner), _owner(owner) {}
    int calcs = 0;

protected:
    void NewStats() override { _stats.Set(STAT::Hp, BigNum()); }
    void CalcStats() override {
        ++calcs;
        // Reads the owner at computation time, so a later change of value stays unseen until the
        // set is dirty and read again.
        _stats[STAT::Hp] = BigNum(_owner.value);
    }

private:
    Owner& _owner;
};

TEST(StatTest, ANewSetComputesInCreateAndAgainOnItsFirstRead) {
    Owner owner;
    auto set = Stat::Create<CountingStat>(owner);
    EXPECT_EQ(set->calcs, 1);
    EXPECT_TRUE(set->isDirty());
    EXPECT_EQ(set->Get(STAT::Hp), BigNum(7));
    EXPECT_EQ(set->calcs, 2);
    (void)set->Get(STAT::Hp);
    EXPECT_EQ(set->calcs, 2);
}

TEST(StatTest, AWriteToADirtySetRecomputesFirstAndHoldsUntilTheNextSetDirty) {
    Owner owner;
    auto set = Stat::Create<CountingStat>(owner);
    owner.value = 9;
    // The new set is still dirty here. Computing before the write clears that mark; otherwise the
    // next read would compute and replace the 3 with the owner's 9.
    set->Set(STAT::Hp, BigNum(3));
    EXPECT_EQ(set->calcs, 2);
    EXPECT_EQ(set->Get(STAT::Hp), BigNum(3));
    set->SetDirty();
    set->SetDirty();
    EXPECT_EQ(set->calcs, 2) << "marking costs nothing";
    EXPECT_EQ(set->Get(STAT::Hp), BigNum(9));
}

TEST(StatTest, AnAbsentIdReadsZeroAndJoinsTheSet) {
    Owner owner;
    auto set = Stat::Create<CountingStat>(owner);
    EXPECT_EQ(set->Get(STAT::M_Atk), BigNum());
    // Hp from NewStats and the M_Atk that the read has just added.
    EXPECT_EQ(set->stats().Count(), 2);
}

TEST(StatTest, DicStatKeepsInsertionOrderAcrossRemovals) {
    DicStat d(4);
    d.Set(STAT::Hp, BigNum(1));
    d.Set(STAT::MaxHp, BigNum(2));
    d.Set(STAT::M_Atk, BigNum(3));
    // With the last argument true, an absent id is left out and zero comes back; a present one is
    // changed and its new value returned, 1 + 5 = 6.
    EXPECT_EQ(d.AddVal(STAT::M_Crit, BigNum(5), true), BigNum());
    EXPECT_FALSE(d.ContainsKey(STAT::M_Crit));
    EXPECT_EQ(d.AddVal(STAT::Hp, BigNum(5), true), BigNum(6));
    d.RemoveSafe(STAT::Hp);
    d.RemoveSafe(STAT::Hp);
    std::vector<STAT> order;
    for (const auto& [kind, value] : d) order.push_back(kind);
    EXPECT_EQ(order, (std::vector<STAT>{STAT::MaxHp, STAT::M_Atk}));
    EXPECT_EQ(d.Get(STAT::M_Atk), BigNum(3));
    DicStat more{{STAT::M_Atk, BigNum(1)}, {STAT::Hp, BigNum(4)}};
    // Subtracting treats an absent id as zero and adds it: 3 - 1 = 2 for M_Atk, and 0 - 4 = -4 for
    // Hp.
    d.SubVals(more);
    EXPECT_EQ(d.Get(STAT::M_Atk), BigNum(2));
    EXPECT_EQ(d.Get(STAT::Hp), BigNum(-4));
    EXPECT_THROW(d.Get(static_cast<STAT>(89)), std::out_of_range);
}

}  // namespace
