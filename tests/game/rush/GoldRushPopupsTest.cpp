/*
 * Drives the three gold rush popups (battle result, rush pass and card purchase) and checks their
 * texts, payouts and messages. The openers send a popup request, step a few frames and hand back
 * the view of the state on top, or null when another state or none is there, so the tests assert
 * the view before they use it. User data is set up before opening and read back after a tap or a
 * direct call of the button's handler. Two listeners, one on the game bus and one on the UI bus,
 * record message names for the tests to count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "core/time/TimeMan.h"
#include "flow/AppManager.h"
#include "flow/PopupRequest.h"
#include "flow/RuntimeDataManager.h"
#include "game/rules/RuleBusLog.h"
#include "game/shop/ShopScreenFixture.h"
#include "modes/GoldRushPopupTemplates.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/sdk/StoreService.h"
#include "rules/Logic_Shop.h"
#include "tables/Define.h"
#include "tables/LevelPass.h"
#include "tables/TableLevelPassData.h"
#include "tables/generated/TablesInApp.h"
#include "tables/generated/TablesLevelPass.h"
#include "ui/rush/UIPopGoldRushResultState.h"
#include "ui/rush/UIPopPurchaseRushCardState.h"
#include "ui/rush/UIPopRushPassState.h"
#include "ui/rush/UISlotRushPass.h"
#include "ui/widget/UINoti.h"
#include "userdata/Pass.h"
#include "userdata/RushInfo.h"

using namespace shoptest;

namespace {

constexpr RushType GR = RushType::GoldRush;

// Records the name of each message that reaches it as a game sub state. The list is static because
// the state manager creates the object and the tests keep no pointer to it.
class GameBusEar : public Tessary::BaseGameSubState {
public:
    // Outlives the sub state, so names left by one test would be counted in the next without the
    // clear in SetUp.
    static inline std::vector<std::string> heard;
    void OnEvent(Tessary::EventMessage* msg) override { heard.push_back(msg->Msg); }
};

class GoldRushPopupsTest : public ShopScreenFixture {
protected:
    // A store that sells every in-app row.
    void BeforeStart() override {
        // One flat price of 0.99 USD serves all rows. The pass test compares the price text with
        // the shop row's own GetPrice, so it does not rest on this number.
        std::vector<platform::StoreService::Product> products;
        for (const auto& [key, row] : Tables::InApp::datas())
            products.push_back({key, "Consumable", true, "$0.99", 0.99, "USD"});
        platform::StoreService::ScriptStore(std::move(products));
    }
    // Both listeners are in place before a test body opens its first popup, so the counts cover
    // the whole test.
    void SetUp() override {
        ShopScreenFixture::SetUp();
        GameBusEar::heard.clear();
        (void)Tessary::GameStateManager::Instance()->AddSubStateImmediately<GameBusEar>();
        ui = testsupport::RuleUIBusLog::Add();
    }

    // The result of a battle that reached `lv` with `hammers` dropped, opened as the battle screen opens it.
    UIPopGoldRushResultView* OpenResult(int lv, int hammers) {
        // The hammers travel through the runtime data while the parameter carries just the level,
        // so the count has to be stored before the request is sent.
        RuntimeDataManager::In()->goldRushHammer = hammers;
        (void)PopupRequest::Open(EventName::Rush::OpenPopGoldRushResult, UIPopGoldRushResultParam::Create(lv));
        // A single frame, so the opening clip has barely begun: callers still read a count of zero
        // and time their waits from here.
        Frames(1);
        auto* state = Top<UIPopGoldRushResultState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // TState is the state expected on top and TParam the parameter it opens with. The result is
    // null when the request was refused or something else covers the popup.
    template <class TState, class TParam>
    auto* Open(const char* msg) {
        (void)PopupRequest::Open(msg, TParam::Create());
        Frames(3);
        auto* state = Top<TState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Opens the pass popup with the ownership, best level and received rows as they stand, so a
    // test sets those first.
    UIPopRushPassView* OpenPass() {
        return Open<UIPopRushPassState, UIPopRushPassParam>(EventName::UI::OpenUIPopRushPass);
    }
    UIPopPurchaseRushCardView* OpenCard() {
        return Open<UIPopPurchaseRushCardState, UIPopPurchaseRushCardParam>(EventName::Rush::OpenPopPurchaseRushCard);
    }

    int UiHeard(const std::string& msg) const {
        return static_cast<int>(std::count(ui->names.begin(), ui->names.end(), msg));
    }
    static int GameHeard(const std::string& msg) {
        return static_cast<int>(std::count(GameBusEar::heard.begin(), GameBusEar::heard.end(), msg));
    }
    static UserData::RushInfo& Rush() { return *Data().rushInfo(); }
    static UserData::LevelPass& Pass() { return Data().pass()->rushPass; }
    // The row of the key, named after it (pooled rows share one name, which a path could not tell apart).
    static UISlotRushPass* Row(const UIPopRushPassView& view, const std::string& key) {
        // The slots are held as a more general type, so the cast skips entries that are not pass
        // rows. Look a row up again after a redraw instead of keeping the pointer, since a pooled
        // row may by then show another key.
        for (const auto& ref : view.slots)
            if (auto* row = dynamic_cast<UISlotRushPass*>(ref.get()); row != nullptr && row->passKey() == key) {
                row->gameObject()->name(key);
                return row;
            }
        return nullptr;
    }
    // Works because the animator's states carry the same names as the triggers that lead to them.
    // "?" means the animator is in none of the three, which makes a comparison fail with a
    // readable value.
    static std::string Look(const UISlotRushPass& row) {
        for (const auto state : {UISlotRushPass::State::Complete, UISlotRushPass::State::Recvable,
                                 UISlotRushPass::State::Progress})
            if (row.anim->GetCurrentAnimatorStateInfo(0).IsName(UISlotRushPass::TriggerName(state)))
                return UISlotRushPass::TriggerName(state);
        return "?";
    }

    // Set in SetUp and only borrowed here; the fixture does not delete it.
    testsupport::RuleUIBusLog* ui = nullptr;
};

// The opening clip calls both presentation steps; without them the best mark and the count never show.
TEST_F(GoldRushPopupsTest, TheResultsOpeningClipCallsTheBestMarkThenTheCount) {
    // The clip is inspected by itself, with no popup open, so a wrong or reordered event shows up
    // here and not as a missing text in a later test.
    const auto clip = GoldRushPopupTemplates::ResultClip();
    std::vector<std::string> calls;
    for (const auto& event : clip->events()) calls.push_back(event.functionName);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnActivateBest", "OnCountingHammer"}));
    // An event placed past the end of the clip would not be reached when it plays, so the last one
    // has to lie within the length.
    EXPECT_GE(clip->length(), clip->events().back().time);
}

// A payout of zero still runs the whole closing path: the stock stays at 30, the best stays at 4
// because level 2 is below it, and the refresh goes out exactly once on each bus.
TEST_F(GoldRushPopupsTest, AResultWithNoHammersPaysAnEmptyBoxAndReturnsTheScreenToIdle) {
    Rush().SetHightLv(GR, 4);
    Hold(AssetKind::GoldHammer, 30);
    UIPopGoldRushResultView* view = OpenResult(2, 0);
    ASSERT_NE(view, nullptr) << Said();
    // Long enough for the count to be over: the next test finds it finished after 1.35 seconds.
    Seconds(2.0);
    EXPECT_EQ(TextAt(*view, "Body/HammerCount"), StringEx::ToX(0));
    EXPECT_FALSE(ShownAt(*view, "Body/Best"));
    Tap(*view, "Body/BtnReceive");
    Frames(3);
    EXPECT_EQ(Top<UIPopGoldRushResultState>(), nullptr);
    EXPECT_EQ(Held(AssetKind::GoldHammer), 30);
    EXPECT_EQ(Rush().GetHightLv(GR), 4);
    EXPECT_EQ(UiHeard(EventName::Rush::OnRefreshGoldRush), 1);
    EXPECT_EQ(GameHeard(EventName::Rush::OnRefreshGoldRush), 1);
    EXPECT_GE(UiHeard(EventName::UI::OnRefreshQuickButtons), 1);
}

// The best level shown is the one from before the battle; the mark shows when the battle reached it.
TEST_F(GoldRushPopupsTest, TheResultShowsTheEarlierBestMarksAnEqualOrHigherLevelAndPaysTheCountedHammers) {
    struct Case {
        int best, lv;
        bool mark;
        int stored;
    };
    // With a best of 5, level 3 gives no mark and keeps 5, level 5 gives the mark though the
    // stored value does not change, and level 8 gives the mark and stores 8. The middle case pins
    // the comparison to "equal or higher".
    for (const Case c : {Case{5, 3, false, 5}, Case{5, 5, true, 5}, Case{5, 8, true, 8}}) {
        SCOPED_TRACE(c.lv);
        Rush().SetHightLv(GR, c.best);
        // Hammers pile up over the rounds, 40 in each, so the payout is measured against the stock
        // at the start of the round.
        const int before = Held(AssetKind::GoldHammer);
        UIPopGoldRushResultView* view = OpenResult(c.lv, 40);
        ASSERT_NE(view, nullptr) << Said();
        EXPECT_EQ(TextAt(*view, "Body/Hight"), std::to_string(c.best));
        EXPECT_EQ(TextAt(*view, "Body/Cur"), std::to_string(c.lv));
        EXPECT_EQ(TextAt(*view, "Body/HammerCount"), StringEx::ToX(0));
        // Half way through the count the number runs; it ends half a second after it starts.
        Seconds(0.95);
        // Neither end value is accepted, so a count that has not begun or that jumps straight to
        // 40 fails here. The further 0.4 seconds bring the total to 1.35, when it must stand at
        // 40.
        const std::string midway = TextAt(*view, "Body/HammerCount");
        EXPECT_NE(midway, StringEx::ToX(0));
        EXPECT_NE(midway, StringEx::ToX(40));
        Seconds(0.4);
        EXPECT_EQ(TextAt(*view, "Body/HammerCount"), StringEx::ToX(40));
        EXPECT_EQ(ShownAt(*view, "Body/Best"), c.mark);
        Tap(*view, "Body/BtnReceive");
        Frames(3);
        EXPECT_EQ(Held(AssetKind::GoldHammer), before + 40);
        EXPECT_EQ(Rush().GetHightLv(GR), c.stored);
    }
}

// Going to the background (or quitting) with the result open pays it; the button afterwards pays nothing more.
TEST_F(GoldRushPopupsTest, AQuitWithTheResultOpenPaysOnceAndTheButtonOnlyCloses) {
    Rush().SetHightLv(GR, 3);
    Hold(AssetKind::GoldHammer, 0);
    UIPopGoldRushResultView* view = OpenResult(6, 7);
    ASSERT_NE(view, nullptr) << Said();
    // The hammers and the new best of 6 are stored at this point, while the popup is still open
    // and nobody has tapped the button.
    AppManager::Instance()->OnSleepIn();
    EXPECT_EQ(Held(AssetKind::GoldHammer), 7);
    EXPECT_EQ(Rush().GetHightLv(GR), 6);
    AppManager::Instance()->OnSleepOut();
    // A second trip to the background with the same popup open must find the payout already made:
    // 7 hammers, not 14.
    AppManager::Instance()->OnSleepIn();
    AppManager::Instance()->OnSleepOut();
    EXPECT_EQ(Held(AssetKind::GoldHammer), 7);
    // The stored best is 6 by now, so the view has to show the 3 it was opened with; reading user
    // data again would give 6.
    Seconds(2.0);
    // The earlier best still reads as before this battle, and the mark shows.
    EXPECT_EQ(TextAt(*view, "Body/Hight"), "3");
    EXPECT_TRUE(ShownAt(*view, "Body/Best"));
    // The back key does not close it: the button is the way out.
    Tessary::UIStateManager::Send(EventName::OnClickBackKey);
    Frames(2);
    ASSERT_NE(Top<UIPopGoldRushResultState>(), nullptr);
    Tap(*view, "Body/BtnReceive");
    Frames(3);
    EXPECT_EQ(Top<UIPopGoldRushResultState>(), nullptr);
    EXPECT_EQ(Held(AssetKind::GoldHammer), 7);
    // One refresh in total over two sleeps and the tap, although the payout itself happened at the
    // first sleep.
    EXPECT_EQ(UiHeard(EventName::Rush::OnRefreshGoldRush), 1);
    // Closed, it pays nothing at the next sleep.
    AppManager::Instance()->OnSleepIn();
    AppManager::Instance()->OnSleepOut();
    EXPECT_EQ(Held(AssetKind::GoldHammer), 7);
}

// Best level 4: the first row (level 2) is reached, the second (level 4) too, the third (level 6) not yet.
TEST_F(GoldRushPopupsTest, PassRowsShowTheirLooksAndTheDotOnlyWithThePass) {
    // In table order: the list sorts received rows last.
    const std::vector<std::string> keys = Tables::LevelPass::GetListWithSorted(PassType::GoldRush);
    // The rows at indices 0, 1 and 2 are used below, so a shorter table stops the test here.
    ASSERT_GE(keys.size(), 3u);
    Rush().SetHightLv(GR, Tables::LevelPass::Get(keys[1])->require());
    // Has to come after the keys are read: the sorted list would move this row to the end and
    // keys[1] would name another one. It is recorded once, before both rounds, so the row reads as
    // received without the pass as well as with it.
    Pass().RcvReward(keys[1]);
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        Pass().hasPass = owned;
        UIPopRushPassView* view = OpenPass();
        ASSERT_NE(view, nullptr) << Said();
        EXPECT_EQ(ShownAt(*view, "Owned"), owned);
        EXPECT_EQ(ShownAt(*view, "Offer"), !owned);
        UISlotRushPass* reached = Row(*view, keys[0]);
        UISlotRushPass* received = Row(*view, keys[1]);
        UISlotRushPass* ahead = Row(*view, keys[2]);
        ASSERT_TRUE(reached && received && ahead);
        EXPECT_EQ(Look(*reached), "Recvable");
        EXPECT_EQ(Look(*received), "Complete");
        EXPECT_EQ(Look(*ahead), "Progress");
        // The look does not depend on ownership: the reached row is receivable in both rounds, and
        // just its dot follows the pass.
        EXPECT_EQ(reached->uiNoti->toggler->_toggle, owned);
        EXPECT_EQ(TextAt(*ahead, "Body/ConditionGuide"),
                  Tessary::StringFormat::Format(StringEx::ToLang("Lo_GoldRushPass_4"),
                                                Tables::LevelPass::Get(keys[2])->require()));
        // With a best of 4 and a requirement of 6 this reads "4/6".
        EXPECT_EQ(TextAt(*ahead, "Body/Progress"),
                  std::to_string(Rush().GetHightLv(GR)) + "/" +
                      std::to_string(Tables::LevelPass::Get(keys[2])->require()));
        if (!owned) {
            // Without the pass the receive button only says so.
            Tap(*reached, "Body/BtnReceive");
            EXPECT_TRUE(Toasted(StringEx::ToLang("Lo_Toast_BuyLevelPass")));
            EXPECT_FALSE(Pass().IsRewardRcved(keys[0]));
        }
        // Closed before hasPass changes, so the second round opens its popup with the pass already
        // owned.
        view->OnCloseSelf();
        Frames(3);
    }
}

TEST_F(GoldRushPopupsTest, ASecondTapOnAPassRowPaysNothingMore) {
    const std::vector<std::string> keys = Tables::LevelPass::GetListWithSorted(PassType::GoldRush);
    const auto* row = Tables::LevelPass::Get(keys.front());
    Pass().hasPass = true;
    // The best equals the requirement exactly, the lowest level at which the row can be received.
    Rush().SetHightLv(GR, row->require());
    UIPopRushPassView* view = OpenPass();
    ASSERT_NE(view, nullptr) << Said();
    UISlotRushPass* first = Row(*view, keys.front());
    ASSERT_NE(first, nullptr);
    // The payout is measured in gold hammers below, so the test holds only while the first row
    // rewards that asset.
    ASSERT_EQ(row->reward.key, "Reward_Asset_GoldHammer");
    const int before = Held(AssetKind::GoldHammer);
    // Two direct calls with no frame between them: no redraw can disable the button in time, so
    // the refusal has to come from the handler itself.
    first->OnBtnReceiveReward();
    first->OnBtnReceiveReward();
    // The table holds the amount as a big number; it is floored to an integer to compare with the
    // stock.
    EXPECT_EQ(Held(AssetKind::GoldHammer), before + Tessary::BigNum::FloorToInt(row->reward.amount));
    EXPECT_TRUE(Pass().IsRewardRcved(keys.front()));
    EXPECT_EQ(UiHeard(EventName::UI::ReceivePassReward), 1);
    Frames(3);
    // Redrawn at once: the row now reads as received.
    first = Row(*view, keys.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Look(*first), "Complete");
    TapAwayRewardPage();
}

TEST_F(GoldRushPopupsTest, BuyingThePassMarksItOwnedAndRedrawsThePopup) {
    UIPopRushPassView* view = OpenPass();
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_EQ(TextAt(*view, "Offer/BtnPurchase/Price"), Tables::Shop::Get(UIPopRushPassView::ShopKey)->GetPrice());
    Tap(*view, "Offer/BtnPurchase");
    // Leaves the scripted store some frames to answer the request.
    Frames(10);
    EXPECT_TRUE(Pass().hasPass) << Said();
    EXPECT_TRUE(ShownAt(*view, "Owned"));
    EXPECT_TRUE(Toasted(StringEx::ToLang("Lo_GoldRushPass_1") + " " + StringEx::ToLang("Lo_Common_BuyComplete")));
    // Owned, the popup no longer shows its offer, so the handler is called directly. The request
    // count must not move, which proves that the store was not asked a second time.
    const int asked = platform::StoreService::purchaseRequests();
    view->OnBtnPurchase();
    Frames(10);
    EXPECT_EQ(platform::StoreService::purchaseRequests(), asked);
}

// The pass is owned from the purchase itself and from a restore, with no popup open.
TEST_F(GoldRushPopupsTest, ThePassIsOwnedAfterAPurchaseOrARestoreWithoutThePopup) {
    const std::string key = UIPopRushPassView::ShopKey;
    const std::string inapp = Tables::Shop::Get(key)->inappKey();
    Logic_Shop::Success(key, false, 1, nullptr);
    EXPECT_TRUE(Pass().hasPass);

    // Both the pass mark and the shop record are emptied, so the restore has to bring ownership
    // back with nothing left from the purchase above.
    Pass().hasPass = false;
    ShopRecord().SetEmptyData();
    // A restore names the product by its in-app key, whereas Success above takes the shop key.
    Logic_Shop::OnRestoreProduct(inapp);
    EXPECT_TRUE(Pass().hasPass);

    // A shop record that holds the purchase while the pass was never marked.
    Pass().hasPass = false;
    // The restore above left the purchase in the shop record. Asserting it makes sure the last
    // case really starts as bought but unmarked, where a restore that skipped bought rows would
    // leave the pass missing.
    ASSERT_TRUE(ShopRecord().IsBought(key));
    Logic_Shop::OnRestoreProduct(inapp);
    EXPECT_TRUE(Pass().hasPass);
}

TEST_F(GoldRushPopupsTest, TwoCardsADayAtTheirPricesThenTheButtonIsGreyAndRefuses) {
    const std::string key = UIPopPurchaseRushCardView::shopKey;
    Hold(AssetKind::Gem, 1000);
    Hold(AssetKind::RushCard, 0);
    // The index is the number of cards bought so far: 0 gives the price of the first card, 1 that
    // of the second.
    const int first = *Tables::Define::GetRushCardPrice(0);
    const int second = *Tables::Define::GetRushCardPrice(1);
    const int limit = Tables::Shop::Get(key)->buyLimit();
    // The steps below are written for exactly two purchases, so another limit in the table stops
    // the test here.
    ASSERT_EQ(limit, 2);
    // Builds the remaining count as the popup words it, ending in "1 / 2" after one purchase.
    const auto left = [&](int n) {
        return Tessary::StringFormat::Format("{0} {1} / {2}", StringEx::ToLang("Lo_DailyBuyLimit"), n, limit);
    };

    UIPopPurchaseRushCardView* view = OpenCard();
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_EQ(TextAt(*view, "BtnPurchase/Cost"), std::to_string(first));
    EXPECT_EQ(TextAt(*view, "BuyableCount"), left(2));
    Tap(*view, "BtnPurchase");
    Frames(3);
    EXPECT_EQ(Top<UIPopPurchaseRushCardState>(), nullptr);
    EXPECT_EQ(Held(AssetKind::Gem), 1000 - first);
    EXPECT_EQ(Held(AssetKind::RushCard), 1);

    // The purchase closed the popup, so it is opened again and now works from a count of one: the
    // second price, and one card left.
    view = OpenCard();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt(*view, "BtnPurchase/Cost"), std::to_string(second));
    EXPECT_EQ(TextAt(*view, "BuyableCount"), left(1));
    Tap(*view, "BtnPurchase");
    Frames(3);
    EXPECT_EQ(Held(AssetKind::Gem), 1000 - first - second);
    EXPECT_EQ(Held(AssetKind::RushCard), 2);

    view = OpenCard();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextAt(*view, "BuyableCount"), left(0));
    EXPECT_FALSE(view->grayToggler->_toggle);
    // The tap is bypassed to show that the handler refuses by itself, whatever the button looks
    // like. The popup stays open, and gems, cards and the bought count keep their values.
    view->OnBtnPurchase();
    Frames(3);
    EXPECT_NE(Top<UIPopPurchaseRushCardState>(), nullptr);
    EXPECT_EQ(Held(AssetKind::Gem), 1000 - first - second);
    EXPECT_EQ(Held(AssetKind::RushCard), 2);
    EXPECT_EQ(ShopRecord().GetBc(key), 2);
    // Past the two priced cards there is no price at all, whatever the row's limit: never a card for 0 gems.
    EXPECT_FALSE(UIPopPurchaseRushCardView::GetPrice().has_value());
    EXPECT_GE(Count("러쉬카드"), 1);
    // A count past the limit still reads as none left.
    ShopRecord().Buy(key);
    // The record is raised directly, past the handler that would refuse. Limit 2 less 3 bought
    // would give -1, and the text must still show 0.
    ASSERT_EQ(ShopRecord().GetBc(key), 3);
    view->OnRefresh();
    EXPECT_EQ(TextAt(*view, "BuyableCount"), left(0));
    // The top bar's cards and gems were lit while each stood.
    EXPECT_GE(UiHeard("OnHighlightTopBar"), 5);
}

TEST_F(GoldRushPopupsTest, TooFewGemsForACardToastsAndBuysNothing) {
    // One gem below the first price, the largest stock that must still be refused.
    Hold(AssetKind::Gem, *Tables::Define::GetRushCardPrice(0) - 1);
    Hold(AssetKind::RushCard, 0);
    UIPopPurchaseRushCardView* view = OpenCard();
    ASSERT_NE(view, nullptr) << Said();
    // The toast is checked without stepping a frame after the tap. A refusal leaves the popup open
    // and does not use up one of the day's purchases.
    Tap(*view, "BtnPurchase");
    EXPECT_TRUE(Toasted(StringEx::ToLang("Lo_Toast_GemLack")));
    EXPECT_NE(Top<UIPopPurchaseRushCardState>(), nullptr);
    EXPECT_EQ(Held(AssetKind::RushCard), 0);
    EXPECT_EQ(Held(AssetKind::Gem), *Tables::Define::GetRushCardPrice(0) - 1);
    EXPECT_EQ(ShopRecord().GetBc(UIPopPurchaseRushCardView::shopKey), 0);
}

}  // namespace
