/*
 * Opens the quest info popup on quests at different progress and checks what it shows, which
 * buttons it offers and what collecting pays. Fill sets an entry's progress as a share of its
 * requirement, Open sends the opening message, and the tests then call the view's handlers
 * directly. Payment is judged by the gem balance, by the quest entry leaving the record and by the
 * number of receive messages heard. The advert cases also steer the connection check, which
 * decides when an advert's answer can arrive.
 */
#include "ui/progression/UIPopQuestInfoView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "events/PachinkoPlayData.h"
#include "game/ui/EarningPopupFixture.h"
#include "kinds/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/Reachability.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "rules/UnlockManager.h"
#include "support/FakePayments.h"
#include "tables/UnlockType.h"
#include "ui/ColorConfig.h"
#include "ui/progression/UIPopQuestInfoState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Asset.h"
#include "userdata/Quest.h"
#include "userdata/Quests.h"
#include "userdata/UserDataCore.h"

using namespace earningtest;

namespace {

// A gem quest without the advert offer in its row, and a money quest with it; both active for a new player.
constexpr const char* GEM_QUEST = "Quest_10101";
constexpr const char* AD_QUEST = "Quest_10102";
// What one plain collection of the gem quest pays; the advert receive pays this times the entry's
// adRate.
constexpr int GEM_REWARD = 20;

class UIPopQuestInfoTest : public EarningPopupFixture {
protected:
    // Gives null once the quest has been collected, which the tests use as proof of payment.
    // Fields must therefore be set before the collection.
    static std::shared_ptr<UserData::Quest> Entry(const std::string& key) { return User::data()->quests()->Get(key); }
    // A share of 0.4 is partly done, 1.0 just complete and 3.0 three times the requirement. The
    // entry must exist, since it is read without a check.
    static void Fill(const std::string& key, double share) {
        const auto quest = Entry(key);
        User::data()->quests()->SetProgress(key, Tessary::BigNum(static_cast<double>(quest->require) * share));
    }
    static int Gems() { return User::data()->asset()->Get(AssetKind::Gem); }
    void Open(const std::string& key) {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopQuestInfo, UIPopQuestInfoParam::Create(key));
        Frames(1);
    }
    static UIPopQuestInfoView* View() {
        UIPopQuestInfoState* state = Find<UIPopQuestInfoState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Needs an open popup: the view is used without a null check.
    static bool RvShown() { return View()->btn_Rv->activeSelf(); }
};

TEST_F(UIPopQuestInfoTest, AnUnfinishedQuestShowsItsGoalAndLeadsOnUnlessPachinkoPlays) {
    ASSERT_NE(Entry(GEM_QUEST), nullptr);
    Fill(GEM_QUEST, 0.4);
    Open(GEM_QUEST);
    UIPopQuestInfoView* view = View();
    ASSERT_NE(view, nullptr) << Said();
    const int need = static_cast<int>(static_cast<double>(Entry(GEM_QUEST)->require));
    EXPECT_EQ(view->txtInfo->text(),
              Tessary::StringFormat::Format(StringEx::ToLang("Lo_Quest_DismantleLvUp"), std::to_string(need)));
    // need * 2 / 5 is the 0.4 share in whole numbers: a requirement of 10 reads "4 / 10".
    EXPECT_EQ(view->txtCount->text(), std::to_string(need * 2 / 5) + " / " + std::to_string(need));
    EXPECT_EQ(view->txtRewardCount->text(), "x20 ");
    EXPECT_NEAR(view->slider->value(), 0.4f, 1e-5);
    EXPECT_EQ(view->imgFill->color(), ColorConfig::Instance()->lackColor);
    EXPECT_FALSE(view->btnRcvToggler->_toggle);
    EXPECT_TRUE(view->btnQuickToggler->_toggle);
    EXPECT_TRUE(view->btnGroup->_toggle);
    EXPECT_FALSE(RvShown());

    // Not complete: neither receive button pays.
    const int gems = Gems();
    // The handlers are called directly, even though the receive toggler is off, so the refusal has
    // to come from the handlers and not from a hidden button.
    view->OnBtnReceiveQuestReward();
    view->OnClickAdReward();
    Frames(1);
    EXPECT_EQ(Gems(), gems);
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(Heard(EventName::UI::ReceiveQuestReward), 0);

    // While a pachinko game plays there is nowhere to lead: no Go button, and the group is off.
    PachinkoPlayData::Current()->OnStartPachinko();
    // Drawn again by hand, since the pachinko state changed after the popup was opened.
    view->OnRefresh();
    EXPECT_FALSE(view->btnQuickToggler->_toggle);
    EXPECT_FALSE(view->btnGroup->_toggle);
    PachinkoPlayData::Current()->Init();

    // The Go button closes the popup first, then leads on.
    view->OnRefresh();
    view->OnBtnQuickMove();
    Frames(1);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(UIPopQuestInfoTest, ACompleteQuestIsCollectedOnceAndClosesTheBarFullPastItsRequirement) {
    Fill(GEM_QUEST, 3.0);
    Open(GEM_QUEST);
    UIPopQuestInfoView* view = View();
    ASSERT_NE(view, nullptr) << Said();
    const int need = static_cast<int>(static_cast<double>(Entry(GEM_QUEST)->require));
    // The count is not cut at the requirement but the bar is: with a requirement of 10 the text
    // reads "30 / 10" while the slider stays at 1.
    EXPECT_EQ(view->txtCount->text(), std::to_string(need * 3) + " / " + std::to_string(need));
    EXPECT_FLOAT_EQ(view->slider->value(), 1.0f);
    EXPECT_EQ(view->imgFill->color(), ColorConfig::Instance()->fullColor);
    EXPECT_TRUE(view->btnRcvToggler->_toggle);
    EXPECT_FALSE(view->btnQuickToggler->_toggle);
    EXPECT_TRUE(view->btnGroup->_toggle);

    const int gems = Gems();
    view->OnBtnReceiveQuestReward();
    // The second press comes before any frame has run, so the view is still there to take it. It
    // must neither pay nor send the message again.
    view->OnBtnReceiveQuestReward();
    Frames(1);
    EXPECT_EQ(Gems(), gems + GEM_REWARD);
    EXPECT_EQ(Entry(GEM_QUEST), nullptr);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Heard(EventName::UI::ReceiveQuestReward), 1);
}

// With nothing required, progress over requirement would be 0 / 0, which is not a number in
// floating point. The bar has to read full instead, and the quest counts as complete.
TEST_F(UIPopQuestInfoTest, AZeroRequirementReadsAFullBar) {
    Entry(GEM_QUEST)->require = Tessary::BigNum(0.0);
    Open(GEM_QUEST);
    ASSERT_NE(View(), nullptr);
    EXPECT_FLOAT_EQ(View()->slider->value(), 1.0f);
    EXPECT_FALSE(std::isnan(View()->slider->value()));
    EXPECT_TRUE(View()->btnRcvToggler->_toggle);
}

// The advert receive is offered only for a complete quest whose row and entry offer it, once its unlock is open;
// the impression goes out on every opening of a quest with the offer, complete or not.
TEST_F(UIPopQuestInfoTest, TheAdvertOfferNeedsTheRowTheEntryTheUnlockAndACompleteQuest) {
    ASSERT_NE(Entry(AD_QUEST), nullptr);
    // The lock must still be closed here, or the first case below would not test it.
    ASSERT_FALSE(UnlockManager::In()->IsUnlock(UnlockType::QuestRewardAD));
    struct Case {
        const char* quest;
        bool hasAd;
        bool unlocked;
        double share;
        bool shown;
        int impressions;
    };
    // The order matters, because UnlockAll is not undone between cases: the locked case has to
    // come first. After it each case lacks one other condition, namely the entry's flag, the offer
    // in the quest's row and the completion, and the last one meets them all.
    const Case cases[] = {
        {AD_QUEST, true, false, 1.0, false, 1},  {AD_QUEST, false, true, 1.0, false, 0},
        {GEM_QUEST, true, true, 1.0, false, 1},  {AD_QUEST, true, true, 0.5, false, 1},
        {AD_QUEST, true, true, 1.0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quest) + (c.hasAd ? " hasAd" : "") + (c.unlocked ? " unlocked" : ""));
        if (c.unlocked) UnlockManager::In()->UnlockAll();
        // Overwrites the entry's own flag and rate, leaving the quest's table row as it is. That
        // is how the gem quest can have the flag and still get no button.
        Entry(c.quest)->hasAd = c.hasAd;
        Entry(c.quest)->adRate = 3;
        Fill(c.quest, c.share);
        Open(c.quest);
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(RvShown(), c.shown);
        EXPECT_EQ(View()->txtRv->text(), c.shown ? StringEx::ToLang("Lo_UI_Reward") + " x3" : "");
        // The expected number is for this opening alone and not a running total, which would have
        // reached 4 by the last case.
        EXPECT_EQ(Impressions("QUEST_MAIN"), c.impressions);
        // Closed before the next case, so that each one opens a popup of its own.
        View()->OnCloseSelf();
        Frames(1);
    }
}

TEST_F(UIPopQuestInfoTest, TheAdvertReceivePaysTheEntrysRateAndCloses) {
    // With the perk the receive succeeds without showing an advert, so one frame is enough and no
    // connection answer is needed.
    GiveNoAds();
    Entry(GEM_QUEST)->hasAd = true;
    Entry(GEM_QUEST)->adRate = 3;
    Fill(GEM_QUEST, 1.0);
    Open(GEM_QUEST);
    ASSERT_NE(View(), nullptr);
    const int gems = Gems();
    View()->OnClickAdReward();
    Frames(1);
    // Rate 3 times 20 gems is 60, in place of the plain 20 and not on top of it.
    EXPECT_EQ(Gems(), gems + 3 * GEM_REWARD);
    EXPECT_EQ(Entry(GEM_QUEST), nullptr);
    EXPECT_EQ(View(), nullptr);
}

// An advert answer that comes after the popup closed still pays the quest, and only once.
TEST_F(UIPopQuestInfoTest, AnAdvertAnsweredAfterTheCloseStillPaysOnce) {
    // The connection check is still running when the popup closes: the advert's success comes after it.
    paytest::StartAdverts(platform::AdsService::Showing::Earned);
    // Puts the connection check back to pending, which holds the advert's answer until the test
    // gives the result further down.
    platform::Reachability::ForceReverification();
    Entry(GEM_QUEST)->hasAd = true;
    Entry(GEM_QUEST)->adRate = 2;
    Fill(GEM_QUEST, 1.0);
    Open(GEM_QUEST);
    ASSERT_NE(View(), nullptr);
    const int gems = Gems();
    View()->OnClickAdReward();
    ASSERT_NE(View(), nullptr);
    // A second press while the first still waits. It must not lead to a second payment, so the
    // total at the end is 2 * 20 = 40 gems and not 80.
    View()->OnClickAdReward();
    ASSERT_NE(View(), nullptr);
    View()->OnCloseSelf();
    Frames(1);
    EXPECT_EQ(View(), nullptr);
    // Closing by itself pays nothing; the gems come only after the check is answered.
    EXPECT_EQ(Gems(), gems);
    platform::Reachability::Answer(platform::ReachabilityStatus::Verified);
    // Leaves time for the advert to be shown and answered after the check has passed.
    Seconds(3.0);
    EXPECT_EQ(Gems(), gems + 2 * GEM_REWARD) << Said();
    EXPECT_EQ(Entry(GEM_QUEST), nullptr);
    // The quest is paid through the record and the message still goes out, although no popup is
    // left.
    EXPECT_EQ(Heard(EventName::UI::ReceiveQuestReward), 1);
}

// The bonus text is empty until the player owns the bonus, and it belongs to the ball reward
// alone: a gem reward gets no text even with the bonus owned.
TEST_F(UIPopQuestInfoTest, ABallRewardShowsTheOwnedBallBonusInGreen) {
    EXPECT_EQ(UIPopQuestInfoView::GetMarbieBonusStr(UIPopQuestInfoView::BALL_REWARD), "");
    User::AddEtc(Tables::Reward::Get("Reward_ETC_EventQuestBallBonus")->targetKey(), Tessary::BigNum(1),
                 Contents::Shop);
    EXPECT_EQ(UIPopQuestInfoView::GetMarbieBonusStr(UIPopQuestInfoView::BALL_REWARD), "<color=green>+ 2</color>");
    EXPECT_EQ(UIPopQuestInfoView::GetMarbieBonusStr("Reward_Asset_Gem"), "");
}

}  // namespace
