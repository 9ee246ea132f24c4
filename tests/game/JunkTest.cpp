#include "world/Junk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kinds/CondiInfo.h"
#include "rules/ICondiConsumer.h"
#include "rules/ProgressionNeighbours.h"
#include "support/DismantleWorld.h"
#include "world/JunkModel.h"

using Tessary::BigNum;

namespace {

// Notes each junk condition with the number of junks alive when it is raised.
struct JunkConditions : ICondiConsumer {
    std::vector<std::string> seen;
    void OnCondiChanged(const CondiInfo& info) override {
        if (info.category != CondiCategory::Junk) return;
        int alive = 0;
        for (const auto& j : UnitManager::In()->junks()) alive += j ? 1 : 0;
        seen.push_back(Tessary::EnumToString(info.checkType) + " " + info.value.ToString(0, false) + " alive " +
                       std::to_string(alive));
    }
};

// A junk model whose skeleton has three damage skins.
class ThreeSkins : public JunkModel {
public:
    using JunkModel::JunkModel;
    const std::vector<std::string>& GetSkinNames() const override { return skins; }
    const std::vector<std::string> skins{"s0", "s1", "s2"};
};

class JunkTest : public testsupport::DismantleWorldTest {
protected:
    // One hit of one drop step on a landed junk, then frames until its pieces have flown into the hole.
    int PiecesThroughTheHole() {
        Hit(Landed(100), 15);
        const int pieces = ScrapsInFlight();
        for (int frame = 0; frame < 300 && ScrapsInFlight() > 0; ++frame) Frames(1);
        EXPECT_EQ(ScrapsInFlight(), 0);
        return pieces;
    }
};

TEST_F(JunkTest, FallsOntoTheHolderAndOnlyThenTakesHits) {
    BuildDismantle();
    Junk* junk = CurJunk();
    ASSERT_NE(junk, nullptr);
    const platform::Vector3 landing = dismantle->View()->junkHolder()->position();
    EXPECT_FLOAT_EQ(junk->position().y, landing.y + Junk::DROP_HEIGHT);

    Frames(2);  // the fall has started
    EXPECT_EQ(junk->state(), Junk::State::Dropping);
    EXPECT_GT(junk->position().y, landing.y);
    const BigNum full = junk->Model()->Hp();
    Hit(junk, 5);
    dismantle->View()->OnTouchEnter(junk->position());
    EXPECT_EQ(junk->Model()->Hp(), full) << "hits during the fall do nothing";
    EXPECT_TRUE(hud->damages.empty());

    Frames(3);
    EXPECT_EQ(junk->state(), Junk::State::HitReady);
    EXPECT_FLOAT_EQ(junk->position().y, landing.y);
    EXPECT_TRUE(hud->hpBar->shown);
    EXPECT_EQ(hud->hpBar->last, "fill " + full.ToString(0, false) + "/" + full.ToString(0, false));

    SetHp(junk, 100, 100);
    dismantle->View()->OnTouchEnter(junk->position());  // the tap's power is F_TouchATK, 10
    EXPECT_EQ(junk->Model()->Hp(), BigNum(90));
    EXPECT_EQ(hud->damages, (std::vector<std::string>{"10 yellow"}));
    EXPECT_EQ(hud->hpBar->last, "anim 0.9 1 -1");
}

TEST_F(JunkTest, AFallOfNoTimeLandsAtOnce) {
    BuildDismantle();
    CurJunk()->dropDuration(0.0f);
    Frames(2);
    EXPECT_EQ(CurJunk()->state(), Junk::State::HitReady);
}

TEST_F(JunkTest, DamageIsTruncatedAndAHitBelowOneHitPointKills) {
    BuildDismantle();
    Junk* junk = Landed(100);
    Hit(junk, 0.9);
    EXPECT_EQ(junk->Model()->Hp(), BigNum(100)) << "less than one whole point does nothing";
    EXPECT_EQ(hud->damages.back(), "0 white") << "but is still shown";
    Hit(junk, 2.7, DamageType::Critical);
    EXPECT_EQ(junk->Model()->Hp(), BigNum(98));
    EXPECT_EQ(hud->damages.back(), "2 yellow");

    SetHp(junk, 9.5, 100);
    Hit(junk, 9);  // 0.5 left: below one, dead
    ASSERT_NE(CurJunk(), nullptr);
    EXPECT_EQ(CurJunk()->state(), Junk::State::DropStart) << "the next junk is falling";
    EXPECT_EQ(JunkIndex(), 1);
    Hit(Landed(100), 500);  // a kill to 0 slides the bar out while it fades
    EXPECT_EQ(hud->hpBar->last, "anim 0 0.5 0.2");
    EXPECT_EQ(JunkIndex(), 2);
    EXPECT_THROW(Hit(CurJunk(), 1, static_cast<DamageType>(7)), std::out_of_range);
}

TEST_F(JunkTest, DropStepsPayEveryStepPassed) {
    BuildDismantle();
    struct Case {
        const char* key;
        std::vector<double> hpAfterHits;  // out of 100
        int pieces;
    };
    const Case cases[] = {
        {"Junk_1_1", {65}, 6},           // steps 1 to 3, two pieces each
        {"Junk_1_1", {5}, 18},           // nine steps at once pay all nine
        {"Junk_1_1", {95, 85, 80}, 4},   // one step, then one more; the third hit reaches none
        {"Junk_1_3", {50, 0.5}, 0},      // the only step's threshold is 0
        {"Junk_1_4", {50, 10}, 0},       // no steps at all
    };
    for (const Case& c : cases) {
        JunkModel model(nullptr, c.key, WORLD, "Spine_Junk_Car_Blue");
        model.stat()->Set(STAT::MaxHp, BigNum(100));
        model.Reset();
        const int before = ScrapsInFlight();
        double hp = 100;
        size_t pieces = 0;
        for (double after : c.hpAfterHits) {
            pieces += model.OnHit(BigNum(hp - after)).scraps.size();
            hp = after;
        }
        EXPECT_EQ(pieces, static_cast<size_t>(c.pieces)) << c.key << " down to " << hp;
        EXPECT_EQ(ScrapsInFlight(), before) << "the model only answers; its junk spawns the pieces";
    }
}

TEST_F(JunkTest, TheKillingHitPaysTheStepsLeftAndTheDeathDrop) {
    BuildDismantle();
    Junk* junk = Landed(100);
    Hit(junk, 35);  // 6 pieces
    EXPECT_EQ(ScrapsInFlight(), 6);
    Hit(junk, 200);  // the seven steps left, then three more
    EXPECT_EQ(ScrapsInFlight(), 6 + 14 + 3);
}

TEST_F(JunkTest, ScrapInTheHoleFeedsTheFloorsProduceFactory) {
    BuildDismantle();
    const int before = Scrap();
    EXPECT_EQ(PiecesThroughTheHole(), 2);
    EXPECT_EQ(Scrap(), before + 2);
}

TEST_F(JunkTest, ScrapInTheHoleIsLostWithoutAProduceFactory) {
    BuildDismantle(false);
    const int before = Scrap();
    EXPECT_EQ(PiecesThroughTheHole(), 2);
    EXPECT_EQ(Scrap(), before);
}

TEST_F(JunkTest, DamageSkinsChangeBelowTwoThirdsAndOneThird) {
    ThreeSkins model(nullptr, "Junk_1_1", WORLD, "Spine_Junk_Car_Blue");
    model.stat()->Set(STAT::MaxHp, BigNum(300));
    for (const auto& [hp, skin] : std::vector<std::pair<int, std::string>>{
             {300, "s0"}, {200, "s0"}, {199, "s1"}, {100, "s1"}, {99, "s2"}, {0, "s2"}}) {
        model.stat()->Set(STAT::Hp, BigNum(hp));
        EXPECT_EQ(model.GetCurSkinName(false), skin) << hp;
    }
}

// The pile after a kill may be the same pooled junk with its last model renewed: nothing of the last pile (hit
// points set by hand, steps paid, identifier, index) may be left in it.
TEST_F(JunkTest, TheNextPileStartsAsANewModelWould) {
    BuildDismantle();
    Junk* junk = Landed(100);
    const std::string firstGuid = junk->Model()->Guid();
    Hit(junk, 35);
    ASSERT_GT(junk->Model()->dropCount(), 0);
    Hit(junk, 500);
    Junk* next = CurJunk();
    ASSERT_NE(next, nullptr);
    const JunkModel* model = next->Model();
    ASSERT_NE(model, nullptr);
    JunkModel fresh(nullptr, model->key(), WORLD, model->spineKey);
    fresh.SetIndex(1);
    EXPECT_EQ(model->junkIndex(), 1);
    EXPECT_EQ(model->dropCount(), 0);
    EXPECT_NE(model->Guid(), firstGuid);
    EXPECT_EQ(model->MaxHp(), fresh.MaxHp());
    EXPECT_EQ(model->Hp(), fresh.MaxHp());
}

TEST_F(JunkTest, TheNextJunkExistsBeforeTheConditionsAreRaised) {
    auto conditions = std::make_shared<JunkConditions>();
    ProgressionNeighbours::consumer(ProgressionNeighbours::Stage::Quest, conditions);
    BuildDismantle();
    Hit(Landed(10), 10);
    EXPECT_EQ(conditions->seen, (std::vector<std::string>{"Add 1 alive 1", "Current 1 alive 1"}));
}

}  // namespace
