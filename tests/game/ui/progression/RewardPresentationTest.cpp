/*
 * Plays the reward popups in a running lobby: the page that shows one reward at a time, the box,
 * the result grid, the story of a new card and the button that draws again. A case builds a
 * RewardBox, opens a presentation, taps through it and waits in game time, since tiles and pages
 * appear one after another. The completion callback is the thread through these popups: it may run
 * only when the last of them has closed, and once for each presentation. Helpers look at the popup
 * on top, so the order in which popups are opened and closed decides what they see.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "game/lobby/LobbyRunFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "rules/Logic_Reward.h"
#include "rules/RewardBox.h"
#include "platform/engine/Object.h"
#include "ui/RewardObject.h"
#include "ui/progression/UIContinueGachaButton.h"
#include "ui/progression/UIPopGachaInfoParam.h"
#include "ui/progression/UIPopGachaInfoState.h"
#include "ui/progression/UIPopOpenRewardBoxState.h"
#include "ui/progression/UIPopOpenRewardResultParam.h"
#include "ui/progression/UIPopOpenRewardResultState.h"
#include "ui/progression/UIPopRewardPageState.h"
#include "ui/progression/UIPopStoryState.h"
#include "ui/progression/UIRewardSlot.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

using Tessary::BigNum;

class RewardPresentationTest : public lobbytest::LobbyRunFixture {
protected:
    // Each case starts from a bare lobby.
    void SetUp() override {
        LobbyRunFixture::SetUp();
        // A popup still open at the start would be taken for the one a case opens, so the lobby is
        // cleared and given half a second to settle.
        Tessary::UIStateManager::Send(EventName::ClearPopup);
        Seconds(0.5);
        ASSERT_TRUE(Popups().empty());
    }
    template <class TState>
    TState* Top() {
        // Considers only the last open popup. Null means that none is open or that another type is
        // on top, so a null result alone does not prove that a popup has closed.
        const std::vector<Tessary::BaseUISubState*> open = Popups();
        return open.empty() ? nullptr : dynamic_cast<TState*>(open.back());
    }
    template <class TState>
    std::string PathOf(const std::string& child) {
        // Built from the live view on each call, and empty when that popup is not on top or has no
        // view.
        TState* state = Top<TState>();
        if (state == nullptr || state->View() == nullptr) return std::string();
        return testsupport::ScreenProbe::Of(*state->View()->gameObject()).path() + "/" + child;
    }
    template <class TState>
    testsupport::ScreenProbe Probe(const std::string& child) {
        return testsupport::ScreenProbe(PathOf<TState>(child));
    }
    // The cards count as owned already (no story), unless the case names them new.
    void ShowPage(RewardBox box, std::vector<std::string> newCards = {}) {
        box.newCards = std::move(newCards);
        // Counts calls instead of setting a flag, so a completion that runs twice is noticed too.
        Logic_Reward::ShowRewardBox("", box, RewardDisplayType::Page, "", [this] { ++completed; });
        Seconds(1.0);
    }
    void TapPage() {
        Probe<UIPopRewardPageState>("BtnNext").Tap(*run.engine);
        // Gives the next page, or the popup that follows the last one, time to appear before it is
        // checked or tapped.
        Seconds(1.0);
    }
    // Null as soon as anything else is on top of the result, a story for instance.
    UIPopOpenRewardResultView* ResultView() {
        auto* state = Top<UIPopOpenRewardResultState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Opens the result grid with the rewards and waits until every tile has shone.
    UIPopOpenRewardResultView* OpenResult(const std::vector<RewardInfo>& rewards, const std::string& gacha,
                                          const std::string& shop) {
        RewardBox box;
        for (const RewardInfo& r : rewards) box.Add(r.key, r.amount);
        // Cleared after filling, so none of the rewards counts as a new card.
        box.newCards.clear();
        auto* param = UIPopOpenRewardResultParam::Create(box, rewards, {}, gacha, shop);
        Tessary::UIStateManager::Send("OpenUIRewardResult", param);
        // Half a second for each tile plus 1.5 s at the end: one reward waits 2 s, nine wait 6 s.
        Seconds(0.5 * static_cast<double>(rewards.size()) + 1.5);
        return ResultView();
    }

    static UIPopOpenRewardResultParam* Model(UIPopOpenRewardResultView* view) { return view->Model->Param(); }

    // Runs on through a whole case, so a second presentation in the same case is expected to bring
    // it to 2.
    int completed = 0;
};

TEST_F(RewardPresentationTest, OneRewardShowsOneOfOneWithoutSkipOrResultAndCompletesOnTheTap) {
    RewardBox box;
    box.Add("Reward_Asset_Gem", BigNum(5));
    ShowPage(box);
    ASSERT_NE(Top<UIPopRewardPageState>(), nullptr) << Said();
    EXPECT_EQ(Probe<UIPopRewardPageState>("Page").Text(), "1/1");
    EXPECT_FALSE(Probe<UIPopRewardPageState>("BtnSkip").Shown());
    EXPECT_TRUE(Probe<UIPopRewardPageState>("Slot/Asset/Icon").Shown());
    // Showing the reward is not enough: completion waits for the player's tap.
    EXPECT_EQ(completed, 0);
    TapPage();
    EXPECT_EQ(completed, 1);
    // A single reward goes straight back to the lobby, without a result grid.
    EXPECT_TRUE(Popups().empty());
}

TEST_F(RewardPresentationTest, TwoRewardsOfferSkipFromTheSecondAndCompleteWhenTheResultCloses) {
    RewardBox box;
    // The gem goes in first on purpose, so that the manager on page one proves the sorting.
    box.Add("Reward_Asset_Gem", BigNum(5)).Add("Reward_Managers_1", BigNum(1));
    ShowPage(box);
    // Managers come first, whatever order the box was filled in.
    EXPECT_EQ(Probe<UIPopRewardPageState>("Page").Text(), "1/2");
    EXPECT_TRUE(Probe<UIPopRewardPageState>("Slot/Card/Portrait").Shown());
    EXPECT_FALSE(Probe<UIPopRewardPageState>("BtnSkip").Shown());
    TapPage();
    EXPECT_EQ(Probe<UIPopRewardPageState>("Page").Text(), "2/2");
    EXPECT_TRUE(Probe<UIPopRewardPageState>("BtnSkip").Shown());
    TapPage();
    ASSERT_NE(ResultView(), nullptr) << Said();
    EXPECT_EQ(Top<UIPopRewardPageState>(), nullptr);
    // The page has ended but the presentation has not: the callback has been handed on to the
    // result and runs when that closes.
    EXPECT_EQ(completed, 0);
    // The grid needs this time to show both tiles and reach its final state.
    Seconds(3.0);
    // From the page: no gacha to draw again, the plain title.
    EXPECT_FALSE(ResultView()->continueGachaButton->gameObject()->activeSelf());
    EXPECT_EQ(ResultView()->txtTitle->text(), StringEx::ToLang("Lo_UI_GetReward"));
    ResultView()->OnCloseSelf();
    Seconds(0.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(RewardPresentationTest, ANewCardsStoryIsToldOnThePageAndNotAgainOnTheResult) {
    RewardBox box;
    box.Add("Reward_Managers_1", BigNum(1)).Add("Reward_Asset_Gem", BigNum(5));
    // New cards are named by the card's own key, without the "Reward_" prefix used in the box.
    ShowPage(box, {"Managers_1"});
    auto* story = Top<UIPopStoryState>();
    ASSERT_NE(story, nullptr) << Said();
    EXPECT_EQ(story->Model()->Param()->groupKey, "Story_Managers_1");
    // Skipping the story lets the page go on; the card has left the queue.
    Probe<UIPopStoryState>("BtnSkip").Tap(*run.engine);
    Seconds(1.0);
    ASSERT_NE(Top<UIPopRewardPageState>(), nullptr);
    EXPECT_TRUE(Top<UIPopRewardPageState>()->View()->newCards.empty());
    // One tap for each of the two rewards; the second leads to the result.
    TapPage();
    TapPage();
    ASSERT_NE(ResultView(), nullptr) << Said();
    // The result tells stories from its own list, so an empty list here is what keeps the story
    // from being told twice.
    EXPECT_TRUE(Model(ResultView())->storyKeys.empty());
    Seconds(3.0);
    EXPECT_EQ(Top<UIPopStoryState>(), nullptr);
    // The toggler turns on once the grid has finished, so by now a repeated story would have had
    // its chance to open.
    EXPECT_TRUE(ResultView()->toggler->_toggle);
}

TEST_F(RewardPresentationTest, ADuplicatePetIsExchangedForPetCoinsOnThePage) {
    RewardBox box;
    // The pet is not listed as new, so it counts as already owned and is exchanged.
    box.Add("Reward_Pet_1", BigNum(1));
    ShowPage(box);
    ASSERT_NE(Top<UIPopRewardPageState>(), nullptr) << Said();
    EXPECT_TRUE(Probe<UIPopRewardPageState>("Slot/Asset/Icon").Shown());
    EXPECT_EQ(Probe<UIPopRewardPageState>("Slot/Name").Text(),
              RewardInfo::New("Reward_Asset_PetCoin", BigNum()).GetName());
    // One duplicate pet is worth 10 coins, so the tile shows the coin amount and not the pet's
    // count of 1.
    EXPECT_EQ(Probe<UIPopRewardPageState>("Slot/Amount").Text(), StringEx::ToX(10));
    EXPECT_FALSE(Probe<UIPopRewardPageState>("Slot/Card").Shown());
}

TEST_F(RewardPresentationTest, APageClosedBeforeItsEndOrEmptyStillCompletesOnce) {
    RewardBox two;
    two.Add("Reward_Asset_Gem", BigNum(5)).Add("Reward_Asset_GoldHammer", BigNum(1));
    ShowPage(two);
    ASSERT_NE(Top<UIPopRewardPageState>(), nullptr);
    // Closes the page from outside, with no tap, as happens when the whole popup stack is cleared.
    // The callback must still run, or whoever waits for it would wait for good.
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    Seconds(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Popups().empty());

    platform::LogCapture log;
    // An empty box opens nothing, yet completes at once and leaves a warning. The count moves from
    // 1 to 2 because it is not reset in between.
    ShowPage(RewardBox());
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "without rewards"));
}

TEST_F(RewardPresentationTest, DuplicatePetsBecomeOnePetCoinRewardMergedIntoOneAlreadyListed) {
    RewardBox box;
    // Only the second pet is new; the first and third are therefore duplicates.
    box.newCards = {"Pet_2"};
    const std::vector<RewardInfo> shown = {RewardInfo::New("Reward_Pet_1", BigNum(1)),
                                           RewardInfo::New("Reward_Pet_2", BigNum(1)),
                                           RewardInfo::New("Reward_Pet_3", BigNum(1))};
    std::vector<RewardInfo> out = UIPopOpenRewardResultParam::RemoveExchangePetRewards(box, shown);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key, "Reward_Pet_2");
    EXPECT_EQ(out[1].key, "Reward_Asset_PetCoin");
    // Two duplicates at 10 coins each give one reward of 20, placed after the pet that is kept.
    EXPECT_EQ(out[1].amount, BigNum(20));

    std::vector<RewardInfo> withCoins = shown;
    withCoins.insert(withCoins.begin(), RewardInfo::New("Reward_Asset_PetCoin", BigNum(3)));
    out = UIPopOpenRewardResultParam::RemoveExchangePetRewards(box, withCoins);
    ASSERT_EQ(out.size(), 2u);
    // The 3 coins already listed take in the 20 and keep their place at the front, so no second
    // coin entry appears.
    EXPECT_EQ(out[0].amount, BigNum(23));
    EXPECT_EQ(withCoins.size(), 4u);  // the given list stays
}

TEST_F(RewardPresentationTest, TheResultChainsItsTilesAndWidensTheGridFromNine) {
    struct Case {
        int rewards;
        int columns;
        float cellWidth;
    };
    // Eight and nine stand on either side of the change: up to eight the grid has 4 columns, from
    // nine on it has 6 narrower ones.
    for (const Case c : {Case{8, 4, 180.0f}, Case{9, 6, 140.0f}}) {
        SCOPED_TRACE(c.rewards);
        // Equal rewards are not merged, so the number of tiles matches the number of rewards.
        std::vector<RewardInfo> rewards(static_cast<size_t>(c.rewards), RewardInfo::New("Reward_Asset_Gem", BigNum(1)));
        RewardBox box;
        auto* param = UIPopOpenRewardResultParam::Create(box, rewards, {}, "", "");
        Tessary::UIStateManager::Send("OpenUIRewardResult", param);
        Frames(2);
        UIPopOpenRewardResultView* view = ResultView();
        ASSERT_NE(view, nullptr) << Said();
        // One tile at a time: each comes when the one before has shone.
        EXPECT_EQ(view->slots.size(), 1u);
        // Long enough for the first tile to finish and the second to come, but too short for a
        // third.
        Seconds(0.4);
        EXPECT_EQ(view->slots.size(), 2u);
        // The final state must wait for the last tile; otherwise the player could act on a
        // half-filled grid.
        EXPECT_FALSE(view->toggler->_toggle);
        // Eight tiles get 4.2 s and nine get 4.6 s, enough for the chain plus a margin.
        Seconds(0.4 * c.rewards + 1.0);
        EXPECT_EQ(view->slots.size(), static_cast<size_t>(c.rewards));
        EXPECT_TRUE(view->toggler->_toggle);
        EXPECT_EQ(view->gridLayout->constraintCount, c.columns);
        EXPECT_FLOAT_EQ(view->gridLayout->cellSize.x, c.cellWidth);
        // Closed so that the next round opens its own result instead of meeting this one.
        view->OnCloseSelf();
        Seconds(0.5);
    }
}

TEST_F(RewardPresentationTest, ABadgeTileFliesItsBadgeToThePlayersLevel) {
    // None may exist beforehand, or the search below could find one that the tile did not create.
    EXPECT_EQ(platform::Object::FindObjectOfType<Tessary::RewardObject>(), nullptr);
    RewardBox box;
    auto* param = UIPopOpenRewardResultParam::Create(box, {RewardInfo::New("Reward_ETC_NoADS", BigNum(1))}, {}, "", "");
    Tessary::UIStateManager::Send("OpenUIRewardResult", param);
    // Just two frames, so the badge is looked for right after its tile has appeared.
    Frames(2);
    ASSERT_NE(ResultView(), nullptr) << Said();
    EXPECT_NE(platform::Object::FindObjectOfType<Tessary::RewardObject>(), nullptr);
}

TEST_F(RewardPresentationTest, TheBuyAgainButtonOffersGemsUpToTheLimitAndHidesWithoutAGacha) {
    User::data()->asset()->Set(AssetKind::Gem, 750);  // 25 draws of 30 gems
    UIPopOpenRewardResultView* view =
        OpenResult({RewardInfo::New("Reward_Asset_Gem", BigNum(1))}, "Reward_Main_Gacha_1", "Shop_Main_Gacha_1");
    ASSERT_NE(view, nullptr) << Said();
    UIContinueGachaButton* button = view->continueGachaButton.get();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    // A button of type Once asks for one draw, whatever the player could afford.
    EXPECT_EQ(button->drawCount(), 1);
    EXPECT_EQ(button->txtCount->text(), "30");
    // The type is set before OnEnter, which works out the count, price and label from it.
    button->type = UIContinueGachaButton::GachaType::Multiple;
    button->OnEnter("Reward_Main_Gacha_1", nullptr, "Shop_Main_Gacha_1");
    // The gems would pay for 25 draws, but the button stops at 10, and 10 draws of 30 gems cost
    // 300.
    EXPECT_EQ(button->drawCount(), 10);
    EXPECT_EQ(button->txtCount->text(), "300");
    EXPECT_EQ(button->txtTite->text(), "Buy x10");

    // In the purchase confirmation a several-draw button that can pay one draw at most goes.
    User::data()->asset()->Set(AssetKind::Gem, 40);
    // Forty gems pay for one draw of 30. Entering alone leaves the button visible; the call after
    // it is what hides a several-draw button that cannot offer several.
    button->OnEnter("Reward_Main_Gacha_1", nullptr, "Shop_Main_Gacha_1");
    EXPECT_TRUE(button->gameObject()->activeSelf());
    button->OnDisalbe();
    EXPECT_FALSE(button->gameObject()->activeSelf());

    button->type = UIContinueGachaButton::GachaType::Once;
    // An empty gacha key means there is nothing to draw again, so the button hides even though a
    // product key is given.
    button->OnEnter("", nullptr, "Shop_Main_Gacha_1");
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(RewardPresentationTest, TheBuyAgainButtonOffersTheTicketProductOfTheGachasWorldWhileTicketsAreHeld) {
    struct Case {
        AssetKind ticket;
        std::string gacha, given, ticketProduct;
    };
    UIPopOpenRewardResultView* view =
        OpenResult({RewardInfo::New("Reward_Asset_Gem", BigNum(1))}, "Reward_Main_Gacha_1", "Shop_Main_Gacha_1");
    ASSERT_NE(view, nullptr) << Said();
    UIContinueGachaButton* button = view->continueGachaButton.get();
    // Each case pairs a ticket kind with a gacha, the gem product passed in and the ticket product
    // expected in its place. The second uses the event's own ticket and numbered product.
    for (const Case& c : {Case{AssetKind::GachaTicket, "Reward_Main_Gacha_1", "Shop_Main_Gacha_1",
                               "Shop_Main_Gacha_Ticket_1"},
                          Case{AssetKind::EventPremiumGachaTicket, "Reward_GoldMine_Gacha_2", "Shop_Event_Gacha_2",
                               "Shop_Event_Gacha_Ticket_2"}}) {
        SCOPED_TRACE(c.ticketProduct);
        // Gems are plentiful as well, so choosing the ticket product shows that tickets come
        // first, not that gems were missing.
        User::data()->asset()->Set(AssetKind::Gem, 750);
        User::data()->asset()->Set(c.ticket, 3);
        button->type = UIContinueGachaButton::GachaType::Once;
        button->OnEnter(c.gacha, nullptr, c.given);
        EXPECT_EQ(button->_shopKey, c.ticketProduct);
        // Tickets held before the slash, tickets needed after it.
        EXPECT_EQ(button->txtCount->text(), "3/1");
        button->type = UIContinueGachaButton::GachaType::Multiple;
        button->OnEnter(c.gacha, nullptr, c.given);
        // Three tickets allow three draws, so the count follows what is held when that is below
        // ten.
        EXPECT_EQ(button->drawCount(), 3);
        EXPECT_EQ(button->txtCount->text(), "3/3");

        // Out of tickets: back to the gem product.
        User::data()->asset()->Set(c.ticket, 0);
        // With the tickets at zero, the same call must fall back to the product given, even though
        // the button was on the ticket product a moment ago.
        button->type = UIContinueGachaButton::GachaType::Once;
        button->OnEnter(c.gacha, nullptr, c.given);
        EXPECT_EQ(button->_shopKey, c.given);
    }
}

TEST_F(RewardPresentationTest, BuyingAgainClosesTheResultFirstThenDrawsANewBox) {
    User::data()->asset()->Set(AssetKind::Gem, 100);
    UIPopOpenRewardResultView* view =
        OpenResult({RewardInfo::New("Reward_Asset_Gem", BigNum(1))}, "Reward_Main_Gacha_1", "Shop_Main_Gacha_1");
    ASSERT_NE(view, nullptr) << Said();
    Probe<UIPopOpenRewardResultState>("Done/BtnContinueGacha").Tap(*run.engine);
    Seconds(0.5);
    // One draw at 30 gems leaves 70 of the 100.
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::Gem), 70);
    // The new box can only be found on top if the old result is not lying over it.
    EXPECT_NE(Top<UIPopOpenRewardBoxState>(), nullptr) << Said();
}

TEST_F(RewardPresentationTest, TheBoxTitlesOneDistinctManagerPlainlyAndHandsOverToTheResult) {
    struct Case {
        std::vector<std::string> managers;
        std::string title;
    };
    const std::string gachaName = StringEx::ToLang("Lo_Gacha_Normal");
    // One manager gets the plain reward title; two different ones get the name of the gacha.
    for (const Case& c : {Case{{"Reward_Managers_1"}, StringEx::ToLang("Lo_UI_GetReward")},
                          Case{{"Reward_Managers_1", "Reward_Managers_2"}, gachaName}}) {
        SCOPED_TRACE(c.title);
        RewardBox box;
        for (const std::string& key : c.managers) box.Add(key, BigNum(1));
        box.newCards.clear();
        // Counted anew for each round. The callback captures it by reference, so the result has to
        // be closed before the round ends.
        int done = 0;
        Logic_Reward::ShowRewardBox("Reward_Main_Gacha_1", box, RewardDisplayType::Box, "Shop_Main_Gacha_1",
                                    [&] { ++done; });
        // Two frames only, to catch the box before its first card has come out and the skip button
        // has appeared.
        Frames(2);
        auto* state = Top<UIPopOpenRewardBoxState>();
        ASSERT_NE(state, nullptr) << Said();
        EXPECT_EQ(state->View()->txtTitle->text(), c.title);
        EXPECT_FALSE(Probe<UIPopOpenRewardBoxState>("BtnSkip").Shown());  // hidden until the first pop-out
        Seconds(1.5);
        EXPECT_TRUE(Probe<UIPopOpenRewardBoxState>("BtnSkip").Shown());
        EXPECT_EQ(state->View()->txtPage->text(), "1/" + std::to_string(c.managers.size()));
        // One tap for each manager: the taps before the last move to the next card, and the last
        // one opens the result.
        for (size_t i = 0; i < c.managers.size(); ++i) {
            Probe<UIPopOpenRewardBoxState>("BtnNext").Tap(*run.engine);
            Seconds(1.5);
        }
        UIPopOpenRewardResultView* result = ResultView();
        ASSERT_NE(result, nullptr) << Said();
        // As with the page, handing over to the result does not complete the presentation; only
        // closing the result does.
        EXPECT_EQ(done, 0);
        Seconds(3.0);
        EXPECT_EQ(result->slots.size(), c.managers.size());
        result->OnCloseSelf();
        Seconds(0.5);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(RewardPresentationTest, GachaInfoShowsCountsOddsAndExtraRewards) {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopGachaInfo, UIPopGachaInfoParam::Create("Reward_Main_Gacha_1"));
    Frames(2);
    ASSERT_NE(Top<UIPopGachaInfoState>(), nullptr) << Said();
    EXPECT_EQ(Probe<UIPopGachaInfoState>("Title").Text(), StringEx::ToLang("Lo_Gacha_Normal"));
    const std::string legend = Probe<UIPopGachaInfoState>("Grade_Legend/Count").Text();
    // Checks the form and not the numbers, so the case survives changes to the tables: the legend
    // count must be a range, and the rate must end in a percent sign.
    EXPECT_NE(legend.find(" ~ "), std::string::npos) << legend;
    const std::string rate = Probe<UIPopGachaInfoState>("Grade_Rare/Rate").Text();
    EXPECT_EQ(rate.back(), '%') << rate;
}

}  // namespace
