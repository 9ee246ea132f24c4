/*
 * Checks the event pass popups, rows and slots against the tables, language texts and user record
 * they display. Popups are opened by message and read after a step of the run, while single rows
 * are generated under a bare holder object. Tests then change the level, rank, clock or pass
 * ownership and read texts, togglers and states again, in places only after a refresh call.
 * Entering the event world is replaced by a counter, so pressing the entrance button can be
 * checked without leaving the lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/SendParam.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/WallClock.h"
#include "rules/EventPass.h"
#include "rules/RewardInfo.h"
#include "support/EventPassGame.h"
#include "support/FakePayments.h"
#include "support/ProgramRun.h"
#include "tables/EventPass.h"
#include "tables/RankReward.h"
#include "tables/Shop.h"
#include "tables/TableEventPassData.h"
#include "tables/TableLevelPassData.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesLevelPass.h"
#include "tables/generated/TablesShop.h"
#include "tables/TableWorldInfoData.h"
#include "tables/WorldInfo.h"
#include "ui/UITool.h"
#include "ui/events/EventWorldEntry.h"
#include "ui/events/UIEnhancedTabEventInfoRewardScroller.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UIPopBuyEventPassParam.h"
#include "ui/events/UIPopBuyEventPassState.h"
#include "ui/events/UIPopEventEntranceState.h"
#include "ui/events/UIPopEventGuideState.h"
#include "ui/events/UISlotEventPass.h"
#include "ui/events/UISlotEventRank.h"
#include "ui/events/UISlotEventReward.h"
#include "ui/events/UISlotLvPass.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Asset.h"
#include "userdata/LevelPass.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"
#include "userdata/WorldTypeEx.h"

using Tessary::BigNum;
using Logic::EventPass;
using State = UISlotEventReward::State;

namespace {

// Expected texts go through the language lookup as well, so the tests do not depend on the wording
// of a translation.
std::string Lang(const char* key) { return StringEx::ToLang(key); }

// The game in its lobby, on a manual wall clock, with the event pass unlocked for a new player.
class EventPassScreensTest : public testsupport::EventPassGame {
protected:
    void SetUp() override {
        EventPassGame::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // tested here before going on.
        if (HasFatalFailure()) return;
        EventWorldEntry::enter([this] { ++entered; });
    }
    // Opens a popup by message and returns its view, or null when the top popup is not a TState.
    // The parameter is moved into the message, so a caller has to create a new one for each
    // opening.
    template <class TState>
    auto* Open(const char* msg, Tessary::IEventParamPtr param = nullptr) {
        // The object returned by SendDontRemove lives until the end of this full expression, so
        // the raw pointer from get() is good for the OnEvent call and not beyond it.
        Tessary::UIStateManager::Instance()->OnEvent(
            Tessary::UIStateManager::SendDontRemove(msg, std::move(param)).get(), false);
        run.Step();
        TState* state = Top<TState>();
        return state != nullptr ? state->View() : nullptr;
    }
    UIPopEventEntranceView* OpenEntrance() {
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventEntrance);
        run.Step();
        auto* state = Top<UIPopEventEntranceState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Builds the "label : time" line from the time left at the moment of the call. The clock must
    // not move between the bar's refresh and this call, or the two texts can differ.
    static std::string LeftTime(const char* key) {
        return Tessary::StringFormat::Format("{0} : {1}", Lang(key),
                                             UITool::LeftTimeToTextTwoUnit(Record().passTime.GetLeftTime()));
    }
    template <class T>
    static T* Row(platform::Transform* holder) {
        return UI::UISlot::Generate<T>(holder);
    }

    // Counts entries into the event world. It starts at 0 in each test, because the framework
    // builds a new fixture object for every one.
    int entered = 0;
};

TEST_F(EventPassScreensTest, TheEntranceFollowsTheEventThroughTwoCycles) {
    UIPopEventEntranceView* view = OpenEntrance();
    ASSERT_NE(view, nullptr);
    UIEventTopBar* bar = view->topBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->txtEventName->text(), Lang(Tables::WorldInfo::Get(wType)->worldName().c_str()));
    EXPECT_EQ(bar->txtLeftTime->text(), LeftTime("Lo_Event_EndTime"));
    EXPECT_TRUE(On(bar->timeToggler));
    EXPECT_TRUE(On(view->toggleEnter));
    // The four highest normal rewards, in table order, before the holder's closing piece.
    ASSERT_EQ(view->slots.size(), 4u);
    // The expected list is taken from the table by the same count of 4, so slot i can be compared
    // with entry i and with its place among the holder's children.
    const auto highest = Tables::EventPass::GetHighestRewardInfos(wType, EventRewardType::Normal, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        UISlotEventReward* slot = view->slots[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->rInfo().key, highest[i].key);
        EXPECT_EQ(slot->state(), State::Show);
        EXPECT_EQ(slot->transform()->GetSiblingIndex(), i);
        EXPECT_EQ(slot->txtCount->text(), highest[i].GetCount());
    }
    // The four slots take sibling indices 0 to 3, so the holder's own last piece has to sit at 4.
    EXPECT_EQ(view->slotHolder->GetChild(4)->gameObject()->name(), "End");

    view->OnBtnEnterEvent();
    view->OnBtnEnterEvent();
    EXPECT_EQ(entered, 1) << "one scene change per opening";

    // The open phase ends with a reward waiting: the progress line, and no way in.
    Record().lv = 1;
    // The first press left this flag set, and it would block later presses by itself. Clearing it
    // makes the presses below depend on the phase of the event alone.
    view->isChangeScene = false;
    // Moves the clock by all the open time left, onto the end of the phase. One reached level is
    // still unpaid, so the pass turns Rewardable here and not Closed.
    Pass(Record().passTime.GetOpenLeftTime());
    ASSERT_EQ(EventPass::GetState(), PassState::Rewardable);
    EXPECT_FALSE(On(view->toggleEnter));
    // The enter toggle has already followed the phase, while the bar is refreshed explicitly
    // before its toggler and text are read.
    bar->OnRefresh();
    EXPECT_FALSE(On(bar->timeToggler));
    // With level 1 reached, the part in brackets reads 1 out of the number of levels in this
    // world's table.
    EXPECT_EQ(bar->txtEventProgress->text(),
              Tessary::StringFormat::Format("{0} ({1}/{2})", Lang("Lo_Event_Level"), 1,
                                            Tables::EventPass::GetList(wType).size()));
    view->OnBtnEnterEvent();
    EXPECT_EQ(entered, 1);

    // Everything received: the event ends and the time line counts to the next one.
    EventPass::ReceiveAllPassRewards(wType, nullptr);
    // The rank reward has to be out of the way too before the event can close, so it is marked as
    // received without going through its popup.
    Record().rcvedRankReward = true;
    Pass(1);
    ASSERT_EQ(EventPass::GetState(), PassState::Closed);
    bar->OnRefresh();
    EXPECT_TRUE(On(bar->timeToggler));
    // The same text field now carries another label: it named the end of the event before and
    // names the wait for the next one now.
    EXPECT_EQ(bar->txtLeftTime->text(), LeftTime("Lo_Event_RemainingTime"));
    EXPECT_FALSE(On(view->toggleEnter));
    view->OnBtnEnterEvent();
    EXPECT_EQ(entered, 1);

    // The next event opens: in again.
    const int eventNo = Record().passTime.eventNo;
    // The event number was kept above so that the check below can tell a new cycle from the old
    // one opening again.
    Pass(Record().passTime.GetCloseLeftTime());
    ASSERT_EQ(EventPass::GetState(), PassState::Opened);
    EXPECT_NE(Record().passTime.eventNo, eventNo);
    EXPECT_TRUE(On(view->toggleEnter));
    // The two refused presses entered nothing and the flag was cleared earlier, so this press is
    // let through and the counter goes from 1 to 2.
    view->OnBtnEnterEvent();
    EXPECT_EQ(entered, 2);

    // Closing gives the slots back to the row pool.
    const std::vector<platform::WeakRef<UISlotEventReward>> shown = view->slots;
    Tessary::UIStateManager::Send(EventName::ClearPopup);
    run.Step();
    // The weak references were copied before closing, because the view is not to be used
    // afterwards. A slot passes if its reference is dead or its object is inactive.
    for (const auto& slot : shown) EXPECT_TRUE(!slot || !slot->gameObject()->activeSelf());
}

TEST_F(EventPassScreensTest, TheTopBarInfoOpensTheGuideWithTheEventText) {
    UIPopEventEntranceView* entrance = OpenEntrance();
    ASSERT_NE(entrance, nullptr);
    // Goes through the bar's own handler, with no guide message sent by the test, so the text
    // checked below is the one the bar chose.
    entrance->topBar->OnBtnInfo();
    run.Step();
    auto* guide = Top<UIPopEventGuideState>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->View()->txtDecs->text(), Lang("Lo_Info_Event"));
}

TEST_F(EventPassScreensTest, RewardSlotLooksFollowTheStateTheyAreGiven) {
    platform::Transform* holder = platform::GameObject::Create("Holder")->transform();
    UISlotEventReward* normal = Row<UISlotEventReward>(holder);
    UISlotEventReward* premium = Row<UISlotEventReward>(holder);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(premium, nullptr);
    normal->OnEnter(RewardInfo("Reward_Asset_Gem", BigNum(5)), EventRewardType::Normal, nullptr);
    premium->OnEnter(RewardInfo("Reward_Asset_Gem", BigNum(5)), EventRewardType::Premium, nullptr);
    struct Look {
        bool unlock, gray, done;
    };
    // Reads the three togglers together, so each case can state a slot's whole look as one row of
    // flags.
    const auto looks = [](UISlotEventReward* s) { return Look{On(s->unlockToggler), On(s->grayToggler), On(s->doneToggler)}; };
    struct Case {
        UISlotEventReward* slot;
        State state;
        Look look;
    };
    // The cases run in order on two shared slots, and each asks for a state other than that slot's
    // previous case, because repeating a state leaves the lock alone. Without the pass the premium
    // slot is locked in UnComplete and Complete, yet Received shows it unlocked.
    for (const Case& c : {Case{normal, State::UnComplete, {true, false, false}},
                          Case{premium, State::UnComplete, {false, false, false}},  // locked without the pass
                          Case{normal, State::Complete, {true, true, true}},
                          Case{premium, State::Complete, {false, true, true}},
                          Case{normal, State::Show, {true, true, false}},
                          Case{premium, State::Received, {true, true, false}}}) {
        c.slot->Transition(c.state);
        const Look got = looks(c.slot);
        EXPECT_EQ(got.unlock, c.look.unlock) << static_cast<int>(c.state);
        EXPECT_EQ(got.gray, c.look.gray) << static_cast<int>(c.state);
        EXPECT_EQ(got.done, c.look.done) << static_cast<int>(c.state);
    }
    // Bought in between: the same state keeps its lock, a change or a lock refresh opens it.
    premium->Transition(State::Complete);
    // The slot went from Received back to Complete just before this grant, so it is locked when
    // the pass arrives. The second Complete is no change of state and leaves the lock shut;
    // OnRefreshLock is the call that opens it.
    RewardInfo::ToUserData("Reward_ETC_EventPassReward", BigNum(1), Contents::Shop);
    premium->Transition(State::Complete);
    EXPECT_FALSE(On(premium->unlockToggler));
    premium->OnRefreshLock();
    EXPECT_TRUE(On(premium->unlockToggler));
    // A number with no look behind it is refused with an exception and not shown as some other
    // state.
    EXPECT_THROW(premium->Transition(static_cast<State>(5)), std::out_of_range);
}

TEST_F(EventPassScreensTest, ARewardSlotsDimmingLayersTakeTheShapeOfItsTracksBackground) {
    platform::Transform* holder = platform::GameObject::Create("Holder")->transform();
    for (const EventRewardType track : {EventRewardType::Normal, EventRewardType::Premium}) {
        SCOPED_TRACE(static_cast<int>(track));
        UISlotEventReward* slot = Row<UISlotEventReward>(holder);
        ASSERT_NE(slot, nullptr);
        slot->OnEnter(RewardInfo("Reward_Asset_Gem", BigNum(5)), track, nullptr);
        // The refresh comes before the background is read, so the sprite compared below is the one
        // for this track.
        slot->OnRefresh();
        const platform::Sprite* shape = slot->bg->sprite();
        ASSERT_NE(shape, nullptr);
        ASSERT_TRUE(shape->look());
        // The normal track's oval, the premium track's box: a dim layer of another shape shows outside the slot.
        EXPECT_EQ(shape->look()->shape, track == EventRewardType::Normal ? platform::SpriteLook::Shape::Circle
                                                                         : platform::SpriteLook::Shape::Box);
        for (const char* layer : {"Done", "Grey"}) {
            platform::Transform* found = slot->bg->transform()->Find(layer);
            ASSERT_NE(found, nullptr) << layer;
            const auto* shade = found->gameObject()->GetComponent<platform::Image>();
            ASSERT_NE(shade, nullptr) << layer;
            // Compares sprite pointers, so the layer must use the very sprite of the background
            // and not just one of the same kind. Its alpha has to stay below 1, or it would cover
            // the slot instead of dimming it.
            EXPECT_EQ(shade->sprite(), shape) << layer;
            EXPECT_LT(shade->color().a, 1.0f) << layer;
        }
    }
}

TEST_F(EventPassScreensTest, APassLevelRowMarksReachedLevelsAndOffersThePassFromItsPremiumReward) {
    platform::Transform* holder = platform::GameObject::Create("Holder")->transform();
    UISlotEventPass* row = Row<UISlotEventPass>(holder);
    ASSERT_NE(row, nullptr);
    // A plain key string is not accepted as a cell's model; the key has to come wrapped in the
    // scroller's CellModel, as it does below.
    EXPECT_THROW(row->OnEnterCellView(std::string("EventPass_2")), std::invalid_argument);
    // Index 1 is the second entry of the list, which is why the row's number must read 2.
    const std::string key = Tables::EventPass::GetList(wType)[1]->Key();
    row->OnEnterCellView(UIEnhancedTabEventInfoRewardScroller::CellModel{key});
    EXPECT_EQ(row->txtNo->text(), "2");
    row->OnRefreshCellView();
    EXPECT_EQ(row->normal->state(), State::UnComplete);
    Record().lv = 2;
    // Raising the level in the record is followed by another refresh before the row is read. Level
    // 2 is then reached, so both tracks turn Complete, while the premium reward stays locked
    // without the pass.
    row->OnRefreshCellView();
    EXPECT_EQ(row->normal->state(), State::Complete);
    EXPECT_EQ(row->premium->state(), State::Complete);
    EXPECT_FALSE(On(row->premium->unlockToggler));

    row->premium->OnBtnBody();
    run.Step();
    auto* buy = Top<UIPopBuyEventPassState>();
    ASSERT_NE(buy, nullptr);
    // The popup has to be told which event it sells for, so the world type is checked along with
    // its opening.
    EXPECT_EQ(buy->Model()->Param()->worldType, wType);
}

TEST_F(EventPassScreensTest, RankRowsNameTheirBracketAndExpandForThePlayers) {
    platform::Transform* holder = platform::GameObject::Create("Holder")->transform();
    const auto& keys = Tables::RankReward::GetDatas(wType);
    // The row indices used below, up to 9, rely on there being ten brackets.
    ASSERT_EQ(keys.size(), 10u);
    std::vector<UISlotEventRank*> rows;
    for (const auto& key : keys) {
        UISlotEventRank* row = Row<UISlotEventRank>(holder);
        ASSERT_NE(row, nullptr);
        // The key is set directly on each row, so that OnRefresh has a bracket to compare the rank
        // with.
        row->_rankRewardKey = key;
        rows.push_back(row);
    }
    Record().exp = BigNum(1234);
    // Every row receives the same rank and works out for itself whether it is the player's.
    for (UISlotEventRank* row : rows) row->OnRefresh(57);
    EXPECT_EQ(rows[9]->txtRank->text(), Lang("Lo_Participant"));
    EXPECT_EQ(rows[4]->txtRank->text(), Tessary::StringFormat::Format(Lang("Lo_TopRank"), 50));
    // 57 lies in the bracket up to 100, whose upper neighbour ends at 50.
    EXPECT_TRUE(rows[5]->IsMySlot(57));
    EXPECT_TRUE(On(rows[5]->toggleMe));
    EXPECT_EQ(rows[5]->layoutElem->sizeDelta().y, UISlotEventRank::MINE_HEIGHT);
    // The next better bracket ends at 50, and from rank 57 that is 57 - 50 = 7 places away. The
    // text takes both numbers.
    EXPECT_EQ(rows[5]->txtNextInfo->text(), Tessary::StringFormat::Format(Lang("Lo_NextRank"), 50, 7));
    EXPECT_EQ(rows[5]->currentRank->text(), Tessary::StringFormat::Format("{0} : {1}", Lang("Lo_CurrentRank"), 57));
    EXPECT_EQ(rows[5]->currentPoint->text(), BigNum(1234).ToString());
    EXPECT_FALSE(On(rows[4]->toggleMe));
    // Only the player's row grows to show the extra lines; its neighbour keeps the normal height
    // and an empty hint.
    EXPECT_EQ(rows[4]->layoutElem->sizeDelta().y, UISlotEventRank::OTHER_HEIGHT);
    EXPECT_EQ(rows[4]->txtNextInfo->text(), "");
    EXPECT_EQ(rows[5]->rewardAmount_01->text(), RewardInfo("Reward_Asset_Gem", BigNum(200)).ToAmount());

    // Rank 1 has no better bracket above it, so the hint gives the best-record text instead of a
    // distance.
    rows[0]->OnRefresh(1);
    EXPECT_EQ(rows[0]->txtNextInfo->text(), Lang("Lo_BestRecord"));
    // A rank of -1 falls in no bracket, so no row may claim it, including the last one for mere
    // participants.
    for (UISlotEventRank* row : rows) EXPECT_FALSE(row->IsMySlot(-1));
}

TEST_F(EventPassScreensTest, ALevelPassRowPaysOnceWhenReachedAndOwned) {
    platform::Transform* holder = platform::GameObject::Create("Holder")->transform();
    UISlotLvPass* row = Row<UISlotLvPass>(holder);
    ASSERT_NE(row, nullptr);
    const auto& [key, data] = *Tables::LevelPass::datas().begin();
    row->OnEnter(key);
    // One level short of the requirement is still Progress, and the exact level is enough for
    // Recvable. The state does not look at ownership: the pass is not bought yet when Recvable is
    // expected.
    Core().userInfo()->lv = data.require() - 1;
    EXPECT_EQ(row->GetState(), UISlotLvPass::State::Progress);
    Core().userInfo()->lv = data.require();
    EXPECT_EQ(row->GetState(), UISlotLvPass::State::Recvable);

    // The base for both checks below: unchanged after the press without the pass, and higher by a
    // single rewardAmount after two presses with it.
    const int gems = Core().asset()->gem();
    row->OnBtnReceiveReward();  // without the level pass: a toast only
    EXPECT_EQ(Core().asset()->gem(), gems);
    Core().pass()->levelPass.PurchasPass();
    row->OnBtnReceiveReward();
    row->OnBtnReceiveReward();  // a second tap pays nothing
    EXPECT_EQ(Core().asset()->gem(), gems + data.rewardAmount());
    EXPECT_EQ(row->GetState(), UISlotLvPass::State::Complete);
    Core().userInfo()->lv = 1;
    EXPECT_EQ(row->GetState(), UISlotLvPass::State::Complete) << "received stays complete whatever the level";
}

TEST_F(EventPassScreensTest, ThePurchasePopupSellsThePassAndTurnsToItsOwnedLook) {
    auto* view = Open<UIPopBuyEventPassState>(EventName::UI::OpenUIPopBuyEventPass,
                                             Tessary::SendParam::One(UIPopBuyEventPassParam::Create(wType)));
    ASSERT_NE(view, nullptr);
    // The dereference relies on this world type having a pass product in the shop.
    const auto* product = Tables::Shop::Get(*WorldTypeEx::ShopPassKey(wType));
    EXPECT_EQ(view->txtPricePremium->text(), product->GetPrice());
    EXPECT_TRUE(On(view->togglePurchaseButton));
    EXPECT_EQ(view->txtEventTime->text(), "") << "without the pass the end time stays empty";
    EXPECT_EQ(view->txtOfflineReward->text(),
              Tessary::StringFormat::Format(Lang("Lo_EventPass_Reward_Offline"),
                                            Tables::Shop::GetOfflineBonusTimeHour(wType)));

    // The desktop has no store: the cash product fails and nothing is granted.
    view->OnButtonPurchase(0);
    // The predicate is never true, so this simply runs a full second and gives the purchase time
    // to fail.
    run.RunUntil([] { return false; }, 1.0);
    EXPECT_FALSE(EventPass::HasPass());
    EXPECT_EQ(view->txtPricePremium->text(), product->GetPrice());

    // A store that delivers.
    paytest::StartStore();
    run.RunUntil([] { return false; }, 1.0);
    view->OnButtonPurchase(0);
    // Stops as soon as the pass is owned or after 5 seconds. The result is not used here, because
    // the assertion below decides.
    run.RunUntil([] { return EventPass::HasPass(); }, 5.0);
    ASSERT_TRUE(EventPass::HasPass());
    run.Step();
    // The field that showed the price now holds the owned text, and the purchase toggle goes off
    // in the same popup without reopening it.
    EXPECT_EQ(view->txtPricePremium->text(), Lang("Lo_LevelPass_4"));
    EXPECT_FALSE(On(view->togglePurchaseButton));
    EXPECT_FALSE(On(view->toggleAdditionalMaribe));
    // Within a second the open time left shows.
    run.RunUntil([&] { return !view->txtEventTime->text().empty(); }, 1.1);
    // Worked out after the wait from the time then left, and with TimeToTextAll, where the top bar
    // uses the two-unit form.
    EXPECT_EQ(view->txtEventTime->text(),
              Tessary::StringFormat::Format("{0} : {1}", Lang("Lo_Event_EndTime"),
                                            UITool::TimeToTextAll(Record().passTime.GetLeftTime())));
}

TEST_F(EventPassScreensTest, ThePurchaseButtonIsGreyedWhileTheEventIsClosed) {
    Pass(Record().passTime.GetOpenLeftTime());  // nothing to receive: straight to Closed
    ASSERT_EQ(EventPass::GetState(), PassState::Closed);
    // A closed event does not keep the popup from opening. It shows in the purchase toggle, the
    // same one that goes off once the pass is owned.
    auto* view = Open<UIPopBuyEventPassState>(EventName::UI::OpenUIPopBuyEventPass,
                                             Tessary::SendParam::One(UIPopBuyEventPassParam::Create(wType)));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(On(view->togglePurchaseButton));
}

}  // namespace
