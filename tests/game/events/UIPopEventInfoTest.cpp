/*
 * Runs the event info popup inside the test game and checks its reward tab and rank tab against
 * the event tables and the player's record. The popup is opened by an event sent through the UI
 * state manager, and a frame has to run before its state can be read from the top of the stack.
 * The tests then change the shared record's level or experience, refresh or reopen, and compare
 * scroll offsets, toggles and row counts with values worked out from the same tables. Sending
 * ClearPopup ends a popup's use, so view and tab pointers are fetched again after each opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rules/EventPass.h"
#include "support/EventPassGame.h"
#include "tables/EventPass.h"
#include "tables/RankReward.h"
#include "tables/TableRankRewardData.h"
#include "ui/events/UIEnhancedTabEventInfoRewardScroller.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UIPopBuyEventPassState.h"
#include "ui/events/UIPopEventInfoParam.h"
#include "ui/events/UIPopEventInfoState.h"
#include "ui/events/UISlotEventPass.h"
#include "ui/events/UISlotEventRank.h"
#include "ui/events/UITabEventInfoRank.h"
#include "ui/events/UITabEventInfoRankScroller.h"
#include "ui/events/UITabEventInfoReward.h"
#include "ui/toggler/Toggler.h"

using Logic::EventPass;
using Tessary::BigNum;

namespace {

class UIPopEventInfoTest : public testsupport::EventPassGame {
protected:
    // Returns null when the state on top is not the info popup. Each caller asserts on the result,
    // because a fatal gtest assertion cannot be used in a function that returns a value.
    UIPopEventInfoView* OpenInfo(EventInfoTabType tab) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo, UIPopEventInfoParam::Create(wType, tab));
        run.Step();
        auto* state = Top<UIPopEventInfoState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // The cast ties slot 0 to the reward tab and the helper below ties slot 1 to the rank tab; a
    // different order gives null instead of a wrongly typed pointer.
    static UITabEventInfoReward* RewardTab(UIPopEventInfoView* view) {
        return dynamic_cast<UITabEventInfoReward*>(view->tabs[0].get());
    }
    static UITabEventInfoRank* RankTab(UIPopEventInfoView* view) {
        return dynamic_cast<UITabEventInfoRank*>(view->tabs[1].get());
    }
    // Goes through the button's own click handlers, so the wiring is tested too. A missing button
    // ends only this helper: the failure is recorded and the calling test runs on.
    static void TapTab(UIPopEventInfoView* view, const char* name) {
        platform::Transform* button = view->transform()->Find(name);
        ASSERT_NE(button, nullptr);
        button->gameObject()->GetComponent<platform::Button>()->onClick().Invoke();
    }
};

TEST_F(UIPopEventInfoTest, OpenedOnRankTheRewardTabIsBuiltOnlyWhenTapped) {
    UIPopEventInfoView* view = OpenInfo(EventInfoTabType::Rank);
    ASSERT_NE(view, nullptr);
    UITabEventInfoReward* reward = RewardTab(view);
    UITabEventInfoRank* rank = RankTab(view);
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(view->Model->curTab, rank);
    EXPECT_TRUE(rank->gameObject()->activeSelf());
    EXPECT_FALSE(reward->gameObject()->activeSelf());
    // Opening on the other tab must leave this list without data, which shows that hiding the tab
    // is not all that happens.
    EXPECT_TRUE(reward->scroller->datas().empty());
    EXPECT_EQ(rank->scroller->slots.size(), Tables::RankReward::GetDatas(wType).size());
    EXPECT_EQ(view->topBar->_worldType, wType);

    TapTab(view, "BtnTabReward");
    EXPECT_EQ(view->Model->curTab, reward);
    EXPECT_EQ(view->Model->tabState, EventInfoTabType::Reward);
    EXPECT_FALSE(rank->gameObject()->activeSelf());
    EXPECT_TRUE(rank->scroller->slots.empty()) << "the rank rows went back to the pool";
    // Counts data rows rather than row objects, since a recycling list need not hold a view for
    // each row.
    EXPECT_EQ(reward->scroller->datas().size(), Tables::EventPass::GetList(wType).size());
    // Tapping the open tab again builds nothing new.
    const auto* first = reward->scroller->scroller->GetCellViewAtDataIndex(0);
    TapTab(view, "BtnTabReward");
    EXPECT_EQ(reward->scroller->scroller->GetCellViewAtDataIndex(0), first);
}

TEST_F(UIPopEventInfoTest, TheRewardListStartsTwoRowsAboveTheLevelAndTheGaugeReachesItsRowsMiddle) {
    ASSERT_GE(Tables::EventPass::GetList(wType).size(), 12u);
    struct Case {
        int lv;
        int firstRow;
    };
    // The first row is lv - 2, held at 0: level 1 would give -1 and starts at row 0, level 10
    // starts at row 8.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{10, 8}}) {
        Record().lv = c.lv;
        UIPopEventInfoView* view = OpenInfo(EventInfoTabType::Reward);
        ASSERT_NE(view, nullptr);
        UITabEventInfoReward* tab = RewardTab(view);
        platform::RecyclingScrollList* list = tab->scroller->scroller.get();
        Frames(1.2);  // the 1 s eased jump
        // With rows above it, the list stops one spacing short of the row's top; row 0 has nothing
        // above it and gets no gap.
        const float gap = c.firstRow > 0 ? list->spacing : 0.0f;
        EXPECT_FLOAT_EQ(list->ScrollPosition(), list->GetScrollPositionForDataIndex(c.firstRow) - gap) << c.lv;
        auto* row = dynamic_cast<UISlotEventPass*>(list->GetCellViewAtDataIndex(c.firstRow));
        ASSERT_NE(row, nullptr) << c.lv;
        EXPECT_EQ(row->passKey(), Tables::EventPass::GetList(wType)[static_cast<std::size_t>(c.firstRow)]->Key());
        // The gauge hangs in the list's content behind the rows, down to the middle of row lv.
        platform::RectTransform* gage = tab->rectGage.get();
        EXPECT_EQ(gage->parent(), list->Container());
        EXPECT_EQ(gage->GetSiblingIndex(), 0u);
        // Levels count from 1, so level 10 spans nine full steps of spacing + 300, then 150, half
        // a row, plus the start padding. Level 0 has no row and needs its own case, as the formula
        // would go negative by a step.
        const float height = c.lv == 0 ? 0.0f
                                       : list->paddingStart + 150.0f + (list->spacing + 300.0f) * static_cast<float>(c.lv - 1);
        EXPECT_FLOAT_EQ(gage->sizeDelta().y, height) << c.lv;
        EXPECT_FLOAT_EQ(gage->sizeDelta().x, 2160.0f);
        // Closes the popup so that the next case opens a new one with its own level already in the
        // record.
        Tessary::UIStateManager::Send(EventName::ClearPopup);
        run.Step();
    }
}

TEST_F(UIPopEventInfoTest, TheRankListSnapsToThePlayersBracketHeldInsideTheList) {
    UIPopEventInfoView* view = OpenInfo(EventInfoTabType::Rank);
    ASSERT_NE(view, nullptr);
    UITabEventInfoRank* tab = RankTab(view);
    UITabEventInfoRankScroller* list = tab->scroller.get();
    platform::RectTransform* content = list->contents.get();
    const float step = list->layoutGroup->spacing + UISlotEventRank::OTHER_HEIGHT;
    // The furthest the content can scroll: its full height less the visible part. Ten slots with a
    // step of 100, no padding and a 400 high window would give 600.
    const float most = static_cast<float>(list->slots.size()) * step + list->layoutGroup->padding.top +
                       list->layoutGroup->padding.bottom - list->rectScrollView->rect().height;
    const auto highlighted = [&] {
        int count = 0;
        for (const auto& slot : list->slots) count += On(slot->toggleMe) ? 1 : 0;
        return count;
    };
    // Unranked: nothing highlighted, the list at its top.
    Record().exp = BigNum(0.5);
    tab->OnRefresh();
    EXPECT_EQ(highlighted(), 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);

    // A bracket in the middle of the list comes to the top.
    int middle = -1;
    // Tries growing experience (1, 1.5, 2.25 and so on) until a bracket fits. Index 0 is left out
    // because it rests at the same offset as an unranked list, and an offset of `most` or beyond
    // because the end of the list would hold it back. The record changes only on a match; without
    // one, middle stays -1 and the assertion below stops the test.
    for (double exp = 1.0; exp < 1e30 && middle < 0; exp *= 1.5) {
        const int rank = Tables::RankReward::GetMyRank(wType, BigNum(exp));
        // No() counts from 1, the slots from 0.
        const int index = Tables::RankReward::GetMyRankData(wType, rank)->No() - 1;
        if (index >= 1 && static_cast<float>(index) * step < most) {
            Record().exp = BigNum(exp);
            middle = index;
        }
    }
    ASSERT_GE(middle, 1);
    tab->OnRefresh();
    EXPECT_EQ(highlighted(), 1);
    EXPECT_TRUE(On(list->slots[static_cast<std::size_t>(middle)]->toggleMe));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, static_cast<float>(middle) * step);

    // The last bracket: held where the list ends.
    Record().exp = BigNum(1);
    // One point of experience is enough to be ranked, unlike the 0.5 used above, and lands in the
    // last bracket.
    ASSERT_EQ(EventPass::GetMyRank(wType), 999);
    tab->OnRefresh();
    EXPECT_TRUE(On(list->slots.back()->toggleMe));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, most);
}

TEST_F(UIPopEventInfoTest, ReceiveButtonsShowOnlyWhileRewardableAndThePassButtonFollowsThePhase) {
    UIPopEventInfoView* view = OpenInfo(EventInfoTabType::Reward);
    ASSERT_NE(view, nullptr);
    UITabEventInfoReward* reward = RewardTab(view);
    EXPECT_FALSE(On(reward->stateToggler));
    EXPECT_TRUE(On(reward->passTag));
    // Opened: the pass button offers the pass.
    reward->OnBtnEventPass();
    run.Step();
    ASSERT_NE(Top<UIPopBuyEventPassState>(), nullptr);
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    run.Step();

    view = OpenInfo(EventInfoTabType::Rank);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(On(RankTab(view)->stateToggler));
    // The phase changes while the popup is open, so the view must be refreshed before the rank tab
    // shows its button.
    EndOpenPeriod();
    view->OnRefresh();
    EXPECT_TRUE(On(RankTab(view)->stateToggler));
    TapTab(view, "BtnTabReward");
    reward = RewardTab(view);
    EXPECT_TRUE(On(reward->stateToggler));
    // Rewardable: the pass button does nothing.
    reward->OnBtnEventPass();
    run.Step();
    EXPECT_EQ(Top<UIPopBuyEventPassState>(), nullptr);
    // The info popup must still be on top, so the tap neither opened the pass popup nor closed
    // this one.
    EXPECT_NE(Top<UIPopEventInfoState>(), nullptr);
}

}  // namespace
