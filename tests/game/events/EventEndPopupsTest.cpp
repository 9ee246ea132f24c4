/*
 * Follows the event pass from the end of its open period through the popups that come next: the
 * end popup in the event world, the result popup, the reward page, the rank result and the way
 * back to the lobby. The fixture's helpers enter the world or bring up the result popup by setting
 * the record, ending the period and calling the receive handler. Tests then press view buttons or
 * send messages, run some frames, and compare the top popup with what the record says was
 * received.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/ui/Button.h"
#include "rules/EventPass.h"
#include "support/EventPassGame.h"
#include "support/FakePayments.h"
#include "tables/EventPass.h"
#include "tables/TableEventPassData.h"
#include "ui/events/EventWorldEntry.h"
#include "ui/events/UIPopEventEndState.h"
#include "ui/events/UIPopEventGuideParam.h"
#include "ui/events/UIPopEventGuideState.h"
#include "ui/events/UIPopEventInfoParam.h"
#include "ui/events/UIPopEventInfoState.h"
#include "ui/events/UIPopEventRankResultState.h"
#include "ui/events/UIPopEventResultState.h"
#include "ui/events/UIPopGoMainState.h"
#include "ui/events/UISlotEventReward.h"
#include "ui/lobby/UIEventRunState.h"
#include "ui/lobby/UILobbyRunState.h"
#include "ui/progression/UIPopRewardPageState.h"
#include "ui/toggler/Toggler.h"
#include "userdata/RewardEtc.h"

using Logic::EventPass;
using Tessary::BigNum;

namespace {


class EventEndPopupsTest : public testsupport::EventPassGame {
protected:
    // False also when there is no current state, since the cast of a null pointer gives null. That
    // makes it fit to poll while a scene change is under way.
    template <class T>
    static bool In() {
        return dynamic_cast<T*>(Tessary::UIStateManager::Instance()->GetCurState()) != nullptr;
    }
    bool EnterEventWorld() {
        EventWorldEntry::Enter();
        // If the world is not reached within 30 seconds, && stops here and the result is false.
        // Otherwise the comma expression runs the extra frames and yields true, so a caller starts
        // from a settled scene.
        return run.RunUntil([] { return In<UIEventRunState>(); }, 30.0) && (Frames(3.0), true);
    }
    static void Send(const char* msg) {
        Tessary::UIStateManager::Send(msg);
    }
    // Every pass level up to lv reached: rewards wait on both tracks.
    UIPopEventResultView* OpenResultAtRewardable(int lv) {
        Record().exp = BigNum(1);
        EndOpenPeriod(lv);
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo,
                                      UIPopEventInfoParam::Create(wType, EventInfoTabType::Reward));
        run.Step();
        // The info popup has had its step to open before the receive handler runs. The result
        // popup gets a step of its own before it is looked up, and the caller receives null if
        // something else is on top.
        EventPass::OnBtnReceiveEvendEndReward(wType);
        run.Step();
        auto* state = Top<UIPopEventResultState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // The index counts from 0 in table order, so Key(0) belongs to the first pass level. There is
    // no range check.
    std::string Key(int i) const { return Tables::EventPass::GetList(wType)[static_cast<std::size_t>(i)]->Key(); }
    static bool Received(const std::string& key, EventRewardType type) { return EventPass::IsReceived(key, type); }
};

TEST_F(EventEndPopupsTest, TheEndPopupLocksTheEventWorldUntilItsConfirmLeadsToTheLobby) {
    // In the lobby the end of the open period opens nothing.
    Record().lv = 1;
    // Stops 5 short of the end, so the event world can still be entered. The later Pass(10)
    // carries the clock over the end while the player is inside, and the level set above leaves a
    // reward waiting, which makes the pass Rewardable.
    Pass(Record().passTime.GetOpenLeftTime() - 5);
    ASSERT_EQ(EventPass::GetState(), PassState::Opened);
    ASSERT_TRUE(EnterEventWorld());
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventGuide, UIPopEventGuideParam::Create("guide"));
    run.Step();
    ASSERT_NE(Top<UIPopEventGuideState>(), nullptr);

    Pass(10);
    ASSERT_EQ(EventPass::GetState(), PassState::Rewardable);
    auto* end = Top<UIPopEventEndState>();
    ASSERT_NE(end, nullptr) << "over the open guide";
    for (const char* msg : {EventName::OnClickBackKey, EventName::ClearPopup}) {
        Send(msg);
        run.Step();
        // The same pointer must stay on top after each message, so neither the back key nor
        // ClearPopup removes or replaces the popup.
        EXPECT_EQ(Top<UIPopEventEndState>(), end) << msg;
    }
    end->View()->OnBtnConfirm();
    ASSERT_TRUE(run.RunUntil([] { return In<UILobbyRunState>(); }, 30.0));
    Frames(3.0);
    EXPECT_EQ(Top<UIPopEventEndState>(), nullptr);
    Send(EventName::Event::CLOSE_EVENT_PASS);
    run.Step();
    EXPECT_EQ(Top<UIPopEventEndState>(), nullptr) << "the lobby maps no end popup";
}

TEST_F(EventEndPopupsTest, WithoutThePassOnlyNormalRewardsArePaidUntilAScriptedPurchaseUnlocksThePremiumOnes) {
    UIPopEventResultView* view = OpenResultAtRewardable(2);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->_slots.size(), 4u) << "two levels on both tracks, premium listed without the pass";
    // Two levels times two tracks make four slots, and slot 1 is a premium one. Reaching the level
    // is enough for its Complete state; the lock is a separate toggler that waits for the pass.
    UISlotEventReward* premium = view->_slots[1].get();
    EXPECT_EQ(premium->rewardType(), EventRewardType::Premium);
    EXPECT_EQ(premium->state(), UISlotEventReward::State::Complete);
    EXPECT_FALSE(On(premium->unlockToggler));
    EXPECT_FALSE(On(view->passToggler));

    // No store on the desktop: the purchase fails and nothing changes.
    view->OnBtnBuyPass();
    // Gives the failing purchase time to finish, so the checks below do not pass merely because
    // they ran early.
    Frames(1.0);
    EXPECT_FALSE(EventPass::HasPass());
    EXPECT_EQ(Top<UIPopRewardPageState>(), nullptr);
    EXPECT_EQ(Top<UIPopEventResultState>()->View(), view);

    // The store sells the pass: the premium looks open and the owned mark shows.
    paytest::StartStore();
    Frames(1.0);
    view->OnBtnBuyPass();
    ASSERT_TRUE(run.RunUntil([] { return EventPass::HasPass(); }, 5.0));
    run.Step();
    EXPECT_NE(Top<UIPopRewardPageState>(), nullptr) << "the page shows the bought pass";
    // Both pointers were taken before the purchase, so the open popup has to update its slots and
    // mark in place.
    EXPECT_TRUE(On(premium->unlockToggler));
    EXPECT_TRUE(On(view->passToggler));
}

TEST_F(EventEndPopupsTest, ReceivingWithoutThePassGrantsTheNormalTrackAndThenThePremiumOnceBought) {
    UIPopEventResultView* view = OpenResultAtRewardable(2);
    ASSERT_NE(view, nullptr);
    view->OnBtnGetReward();
    run.Step();
    EXPECT_EQ(Top<UIPopEventInfoState>(), nullptr);
    EXPECT_EQ(Top<UIPopEventResultState>(), nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Received(Key(i), EventRewardType::Normal)) << i;
        EXPECT_FALSE(Received(Key(i), EventRewardType::Premium)) << i;
    }
    ASSERT_EQ(EventPass::GetState(), PassState::Rewardable) << "the premium rewards still wait for the pass";

    // Grants the pass straight to the user data, without a store. ClearPopup then removes what the
    // first receipt left open before the result popup is asked for again.
    RewardInfo::ToUserData("Reward_ETC_EventPassReward", BigNum(1), Contents::Shop);
    Send(EventName::ClearPopup);
    run.Step();
    view = OpenResultAtRewardable(2);
    ASSERT_NE(view, nullptr);
    // Four slots less the two normal rewards already received leaves the two premium ones.
    EXPECT_EQ(view->_slots.size(), 2u);
    view->OnBtnGetReward();
    run.Step();
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Received(Key(i), EventRewardType::Premium)) << i;
}

TEST_F(EventEndPopupsTest, WithPassAndRankPendingThePageComesFirstAndTheRankResultAfterIt) {
    UIPopEventResultView* view = OpenResultAtRewardable(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(EventPass::HasRcvableRankReward(wType));
    // Read before anything is received, to be compared later with the rank that the result popup
    // was given.
    const int rank = EventPass::GetMyRank(wType);
    view->OnBtnGetReward();
    run.Step();
    auto* page = Top<UIPopRewardPageState>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Record().rcvedRankReward) << "the rank reward waits for the page";
    // Closing the page is what lets the rank result follow; until then the record still shows the
    // rank reward as not received.
    Send(EventName::ClosePopup);
    run.Step();
    auto* result = Top<UIPopEventRankResultState>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Record().rcvedRankReward) << "granted before the rank is told";
    EXPECT_EQ(result->Model()->Param()->rank, rank);
    result->View()->OnBtnReceive();
    run.Step();
    EXPECT_EQ(Top<UIPopEventRankResultState>(), nullptr);
    EXPECT_NE(Top<UIPopRewardPageState>(), nullptr) << "the rank reward's page";
}

TEST_F(EventEndPopupsTest, WithOnlyTheRankPendingNoResultPopupOpens) {
    Record().exp = BigNum(1);
    // No pass level is reached, so with exp at 1 the rank reward is the only one pending. The
    // receive handler then closes the info popup and goes directly to the rank result.
    EndOpenPeriod(0);
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventInfo,
                                  UIPopEventInfoParam::Create(wType, EventInfoTabType::Rank));
    run.Step();
    ASSERT_NE(Top<UIPopEventInfoState>(), nullptr);
    EventPass::OnBtnReceiveEvendEndReward(wType);
    run.Step();
    EXPECT_EQ(Top<UIPopEventResultState>(), nullptr);
    EXPECT_EQ(Top<UIPopEventInfoState>(), nullptr);
    EXPECT_NE(Top<UIPopEventRankResultState>(), nullptr);
}

TEST_F(EventEndPopupsTest, GoMainChangesTheSceneOncePerOpening) {
    ASSERT_TRUE(EnterEventWorld());
    Send(EventName::UI::OpenUIPopGoMain);
    run.Step();
    auto* state = Top<UIPopGoMainState>();
    ASSERT_NE(state, nullptr);
    UIPopGoMainView* view = state->View();
    view->OnBtnYes();
    EXPECT_TRUE(view->isChangeScene);
    // Pressed again with no step in between, while isChangeScene is still set from the first
    // press. The frames run after reaching the lobby would show a second change if this press had
    // started one.
    view->OnBtnYes();
    ASSERT_TRUE(run.RunUntil([] { return In<UILobbyRunState>(); }, 30.0));
    Frames(3.0);
    EXPECT_TRUE(In<UILobbyRunState>()) << "one change, and it stays in the lobby";
}

}  // namespace
