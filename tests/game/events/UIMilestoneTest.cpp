#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "modes/MilestoneTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/RepeatingCall.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/EventPassGame.h"
#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"
#include "ui/ColorConfig.h"
#include "ui/events/UIMilestone.h"
#include "ui/events/UIMilestoneBalloon.h"
#include "ui/events/UIMilestoneReward.h"
#include "ui/events/UISlotMileStoneProgress.h"
#include "ui/text/UIText.h"

using Tessary::BigNum;

namespace {

// The milestone as the event factory tab holds it, on a canvas of its own in the running lobby.
class UIMilestoneTest : public testsupport::EventPassGame {
protected:
    void SetUp() override {
        EventPassGame::SetUp();
        platform::GameObject* canvas = TemplateParts::Ui("MilestoneCanvas", nullptr);
        TemplateParts::MakeCanvas(canvas, 5);
        milestone = MilestoneTemplates::BuildMilestone(canvas->transform());
        ASSERT_NE(milestone, nullptr);
        cells = Tables::EventPass::GetMaxLv(wType);
        ASSERT_GE(cells, 3);
    }
    void Enter() { milestone->OnEnter(Core().world()->GetCurEventWorldKey()); }
    bool Complete(int i) const {
        return milestone->imgProgress[static_cast<std::size_t>(i)]->imgProgress->color() ==
               ColorConfig::Instance()->eventMilstoneComplete;
    }
    float CellX(int i) const {
        return milestone->imgProgress[static_cast<std::size_t>(i)]->transform()->localPosition().x;
    }
    UIMilestoneBalloon* Balloon() const { return milestone->balloon.get(); }

    UIMilestone* milestone = nullptr;
    int cells = 0;
};

TEST_F(UIMilestoneTest, ThreeLevelsInOneRefreshColourThreeCellsWithOneLevelUp) {
    Enter();
    ASSERT_EQ(static_cast<int>(milestone->imgProgress.size()), cells);
    for (int i = 0; i < cells; ++i) EXPECT_FALSE(Complete(i)) << i;
    EXPECT_EQ(milestone->txtProgress->text(), "0 / " + std::to_string(cells));
    EXPECT_EQ(milestone->txtRank->text(), "-");
    run.Step();

    Record().lv = 3;
    milestone->Refresh(BigNum(100), 3);
    for (int i = 0; i < cells; ++i) EXPECT_EQ(Complete(i), i < 3) << i;
    EXPECT_EQ(milestone->prevLv, 3);
    EXPECT_TRUE(milestone->reward->anim->IsTriggerSet("LvUp"));
    EXPECT_TRUE(Balloon()->anim->IsTriggerSet("LvUp"));
    // The level-up animation changes the next reward's picture on its authored event, on game time.
    milestone->reward->imgIcon->sprite(nullptr);
    run.Step();
    EXPECT_EQ(milestone->reward->imgIcon->sprite(), nullptr);
    Frames(0.5);
    EXPECT_NE(milestone->reward->imgIcon->sprite(), nullptr);
    // The same level again: no new level-up.
    milestone->Refresh(BigNum(1), 0);
    EXPECT_FALSE(milestone->reward->anim->IsTriggerSet("LvUp"));
    EXPECT_FALSE(Balloon()->anim->IsTriggerSet("LvUp"));

    // The last level: the reward part plays its maximal level-up, the balloon none.
    Record().lv = cells;
    milestone->Refresh(BigNum(1), cells - 3);
    EXPECT_TRUE(milestone->reward->anim->IsTriggerSet("MaxLvUp"));
    EXPECT_FALSE(Balloon()->anim->IsTriggerSet("LvUp"));
    EXPECT_TRUE(Complete(cells - 1));
}

// The body stops at the third-last cell on the right and at the third cell on the left, so it never hangs out past
// either end of the bar.
TEST_F(UIMilestoneTest, TheBalloonStandsOverCellLvAndItsBodyStopsAtTheThirdCellFromEitherEnd) {
    Enter();
    struct Case {
        int lv;
        int cell;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{cells - 3, cells - 3}, Case{cells - 1, cells - 1},
                         Case{cells, cells - 1}}) {
        Record().lv = c.lv;
        milestone->OnSetBalloonPos();
        const float x = CellX(c.cell);
        const float start = CellX(2);
        const float stop = CellX(cells - 3);
        EXPECT_FLOAT_EQ(Balloon()->Max_PosX, stop);
        EXPECT_FLOAT_EQ(Balloon()->rtBalloon->localPosition().x, x) << c.lv;
        const float held = x >= stop ? stop - x : (x < start ? start - x : 0.0f);
        EXPECT_FLOAT_EQ(Balloon()->rtBody->anchoredPosition().x, held) << c.lv;
    }
    // At the last level the experience is read against the last row.
    const auto* last = Tables::EventPass::GetList(wType).back();
    Record().exp = BigNum(5);
    Balloon()->OnRefresh();
    EXPECT_EQ(Balloon()->txtExp->text(), BigNum(5).ToString() + " / " + last->reqMoney.ToString());

    // Fewer than three cells: the balloon stays on the first, and the log says why.
    platform::LogCapture log;
    while (milestone->imgProgress.size() > 2) {
        milestone->imgProgress.back()->OnExit();
        milestone->imgProgress.pop_back();
    }
    Record().lv = 1;
    milestone->OnSetBalloonPos();
    EXPECT_FLOAT_EQ(Balloon()->rtBalloon->localPosition().x, CellX(0));
    EXPECT_TRUE(log.Contains("cells"));
}

TEST_F(UIMilestoneTest, OneSliderTweenGlidesToEachNewValue) {
    Record().lv = 1;  // the first row needs nothing
    Enter();
    const auto* row = Tables::EventPass::Get(wType, 1);
    const double req = static_cast<double>(row->reqMoney);
    Record().exp = BigNum(req / 4.0);
    Balloon()->OnRefresh();
    const platform::Tweener first = Balloon()->tweener;
    ASSERT_TRUE(first.IsActive());
    Frames(0.5);
    EXPECT_NEAR(Balloon()->slider->value(), 0.25f, 1e-3f);
    Record().exp = BigNum(req / 2.0);
    Balloon()->OnRefresh();
    Frames(0.1);
    EXPECT_GT(Balloon()->slider->value(), 0.25f);
    EXPECT_LT(Balloon()->slider->value(), 0.5f) << "it glides from where it stood";
    Frames(0.4);
    EXPECT_NEAR(Balloon()->slider->value(), 0.5f, 1e-3f);
    EXPECT_EQ(Balloon()->tweener, first) << "the same tween, retargeted";
    // Past the requirement: full, never beyond.
    Record().exp = BigNum(req * 3.0);
    Balloon()->OnRefresh();
    Frames(0.5);
    EXPECT_FLOAT_EQ(Balloon()->slider->value(), 1.0f);
    EXPECT_EQ(Balloon()->tweener, first);
}

TEST_F(UIMilestoneTest, AtTheEventsStartTheBalloonReadsTowardsTheFirstLevelThatNeedsExperience) {
    // A fresh record stands at level 0 while the first row needs nothing: the balloon reads against the first row
    // that needs some, never "0 / 0".
    const auto& rows = Tables::EventPass::GetList(wType);
    ASSERT_GE(rows.size(), 3u);
    ASSERT_TRUE(rows[0]->reqMoney <= BigNum(0));
    struct Case {
        int lv;
        double exp;
        std::size_t row;
    };
    const double second = static_cast<double>(rows[1]->reqMoney);
    const Case cases[] = {
        {0, 0.0, 1},            // the start: level 0 with nothing gained
        {1, second / 2.0, 1},   // a level that agrees with its experience reads as before
        {0, second * 2.0, 1},   // experience past that row: full, never beyond
    };
    Enter();
    for (const Case& c : cases) {
        Record().lv = c.lv;
        Record().exp = BigNum(c.exp);
        Balloon()->OnRefresh();
        Frames(0.5);
        EXPECT_EQ(Balloon()->txtExp->text(), BigNum(c.exp).ToString() + " / " + rows[c.row]->reqMoney.ToString())
            << c.lv << " " << c.exp;
        EXPECT_NEAR(Balloon()->slider->value(),
                    std::min(1.0f, static_cast<float>(c.exp / static_cast<double>(rows[c.row]->reqMoney))), 1e-3f);
    }
}

TEST_F(UIMilestoneTest, WarningFromSixHundredSecondsLeftAndBothTimedCallsStopOnExit) {
    Enter();
    EXPECT_TRUE(platform::RepeatingCall::IsRunning(*milestone, UIMilestone::LEFT_TIME_CALL));
    clock->Advance(platform::TimeSpan::FromSeconds(Record().passTime.GetLeftTime() - 601));
    milestone->RefreshLeftTime();
    EXPECT_EQ(milestone->state, UIMilestone::LeftTimeAnimKind::Idle);
    clock->Advance(platform::TimeSpan::FromSeconds(1));
    milestone->RefreshLeftTime();
    EXPECT_EQ(milestone->state, UIMilestone::LeftTimeAnimKind::Warning);

    // The balloon's move waits a second; leaving first cancels it with the time line.
    Record().lv = 2;
    milestone->OnExit();
    Frames(1.5);
    EXPECT_FALSE(platform::RepeatingCall::IsRunning(*milestone, UIMilestone::LEFT_TIME_CALL));
    EXPECT_FLOAT_EQ(Balloon()->rtBalloon->localPosition().x, 0.0f);
    EXPECT_TRUE(milestone->imgProgress.empty());
    EXPECT_FALSE(Balloon()->tweener.IsActive());
}

}  // namespace
