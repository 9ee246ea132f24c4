/*
 * Checks the stat sets of a rush and of a manager assigned to it, with small fakes standing in for
 * the game objects. FakeRush owns its set and hands out the manager keys; FakeRushManager owns a
 * second set and keeps a reference to the rush, so the rush must be declared first and outlive it.
 * The expected numbers can be worked out from the rows in StatSheets.h.
 */
#include <gtest/gtest.h>

#include "game/world/StatFixture.h"
#include "userdata/RushInfo.h"
#include "world/IRushManagerStatHandler.h"
#include "world/IRushStatHandler.h"
#include "world/StatRush.h"
#include "world/StatRushManager.h"

namespace {

using Tessary::BigNum;

class FakeRush : public IRushStatHandler {
public:
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    WorldType worldType() const override { return WorldType::Main; }
    const std::vector<std::string>& managerKeys() const override { return managers; }
    std::vector<std::string> managers;

private:
    std::unique_ptr<Stat> _stat;
};

class FakeRushManager : public IRushManagerStatHandler {
public:
    FakeRushManager(std::string key, IRushStatHandler& rush) : _key(std::move(key)), _rush(rush) {}
    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    int lv() const override { return 1; }
    bool IsBurning() const override { return false; }
    IRushStatHandler& rush() const override { return _rush; }

private:
    std::string _key;
    IRushStatHandler& _rush;
    std::unique_ptr<Stat> _stat;
};

class StatRushTest : public testsupport::StatTest {};

TEST_F(StatRushTest, ARushWithoutManagersAttacksWithTheTunedValueResearchAndPets) {
    FakeRush rush;
    rush.stat(Stat::Create<StatRush>(rush));
    EXPECT_EQ(rush.stat()->Get(STAT::FM_DismantleATK), BigNum(1));
    EXPECT_NEAR(static_cast<double>(rush.stat()->Get(STAT::F_DismantleATK)), 100, 1e-9);
    EXPECT_NEAR(static_cast<double>(rush.stat()->Get(STAT::F_TouchATK)), 50, 1e-9);
    // R_Atk gives 0.2 at level 1, so 100 becomes 100 x (1 + 0.2) = 120. The set has been read and
    // keeps its computed values, hence the SetDirty before the next read.
    Research("R_Atk", 1);
    rush.stat()->SetDirty();
    EXPECT_NEAR(static_cast<double>(rush.stat()->Get(STAT::F_DismantleATK)), 120, 1e-4);
}

TEST_F(StatRushTest, ARushManagersCritIsAPercentageWithResearchWhateverItsWorld) {
    Own("Man_Event", 1);
    Own("Man_Dig", 1);
    Research("R_Crit", 1);
    FakeRush rush;
    // Filled before Create, because creating a set already computes it once.
    rush.managers = {"Man_Event"};
    rush.stat(Stat::Create<StatRush>(rush));
    FakeRushManager man("Man_Event", rush);
    man.stat(Stat::Create<StatRushManager>(man));
    EXPECT_NEAR(static_cast<double>(man.stat()->Get(STAT::M_Crit)), (0.1 + 0.03) * 100, 1e-4);
    // 100 x the manager's attack 2, times its own skill 1.5.
    EXPECT_NEAR(static_cast<double>(man.stat()->Get(STAT::M_Atk)), 300, 1e-4);

    // A slot manager's group skill joins; an empty slot adds nothing.
    auto& slots = data->rushInfo()->GetData(RushType::GoldRush).slots;
    slots.Put(0, std::string("Man_Dig"));
    slots.Put(1, std::string());
    man.stat()->SetDirty();
    // Man_Dig contributes the 0.02 of Sk_GroupCrit but not its own crit of 0.05, so the result is
    // 15 and not 20.
    EXPECT_NEAR(static_cast<double>(man.stat()->Get(STAT::M_Crit)), (0.1 + 0.02 + 0.03) * 100, 1e-4);
}

}  // namespace
