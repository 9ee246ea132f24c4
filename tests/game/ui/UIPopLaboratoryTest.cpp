/*
 * Drives the laboratory popup through UI messages inside the running main world, then checks its
 * slots, the player's data and the recorded messages. Tests arrange laboratories and researches in
 * the user data first and open the popup afterwards. A slot is found by its laboratory key, and
 * the widget for one of its states is called directly, as if its button or confirm answer had been
 * pressed. When a test changes the data behind an open popup, it sends a refresh message and runs
 * one frame before reading the slots again.
 */
#include "ui/factory/UIPopLaboratoryView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "core/time/TimeMan.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "kinds/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RepeatingCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rules/Logic_Research.h"
#include "rules/UnlockManager.h"
#include "flow/ToastParam.h"
#include "ui/factory/UILaboratoryEmpty.h"
#include "ui/factory/UILaboratoryResearching.h"
#include "ui/factory/UIPopLaboratoryState.h"
#include "ui/factory/UISlotLaboratory.h"
#include "platform/skeleton/SkeletonAnimationState.h"
#include "ui/UISpineRenderer.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/Asset.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace lobbytest;

namespace {

constexpr const char* RESEARCH = "Research_Dismantle_1";

// The shipped game in its running main world with the laboratory popup opened by its message; the player's
// laboratories, gems and unlocks are set per test and the UI bus is written down.
class UIPopLaboratoryTest : public LobbyRunFixture {
protected:
    void SetUp() override {
        LobbyRunFixture::SetUp();
        ui = testsupport::RuleUIBusLog::Add();
        game = testsupport::RuleBusLog::Add();
    }
    static std::shared_ptr<UserData::LaboratoryInfo> Labs() { return User::data()->labInfo(); }
    static int Gems() { return User::data()->asset()->Get(AssetKind::Gem); }
    static void SetGems(int amount) { User::data()->asset()->Set(AssetKind::Gem, amount); }
    static void UnlockAll() { UnlockManager::In()->UnlockAll(); }
    // A research in the laboratory with this many seconds left of its duration (negative: finished that long ago).
    static void Research(const std::string& lab, int secondsLeft) {
        // Adding only what is absent lets a test call this repeatedly for one laboratory, as the
        // collecting test does three times.
        if (!Labs()->HasLaboratory(lab)) Labs()->AddLaboratory(lab);
        // A research is discovered before any laboratory can run it.
        if (!User::data()->resInfo()->HasResearch(RESEARCH)) User::data()->resInfo()->AddNew(RESEARCH);
        Labs()->SetResearch(lab, RESEARCH);
        // The delay is asked for by laboratory, not by research, so the research is placed before
        // this call.
        const int duration = Logic_Research::GetResearchDelay(lab);
        // The start time is in milliseconds and lies in the past by the part already done: with a
        // duration of 3600 and 600 seconds left it is now minus 3,000,000. With -5 left it is now
        // minus 3,605,000, so the research ended five seconds ago. The cast comes before the
        // multiplication because an int product would overflow beyond about 2.1 million seconds.
        Labs()->Get(lab)->startTs = TimeMan::NowJs() - static_cast<int64_t>(duration - secondsLeft) * 1000;
    }

    void Open() {
        Tessary::UIStateManager::Send("OpenUILaboratory");
        Frames(1);
    }
    // Found among the open popups: an unlock may announce itself above it.
    static UIPopLaboratoryView* View() {
        // Gives null when no laboratory popup is open. Slots and the helpers built on it use the
        // result unchecked, so they need an open popup.
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<UIPopLaboratoryState*>(popup)) return state->View();
        return nullptr;
    }
    static std::vector<UISlotLaboratory*> Slots() {
        std::vector<UISlotLaboratory*> slots;
        // Empty entries are skipped, so a position in the result need not be the position in
        // labSlots.
        for (const auto& slot : View()->labSlots)
            if (slot) slots.push_back(slot.get());
        return slots;
    }
    // Each slot as "key:state".
    static std::vector<std::string> Shown() {
        // Indexed by the numeric value of the slot's state, so the order here must follow the
        // State enum.
        static const char* const NAMES[] = {"Open", "Empty", "Researching"};
        std::vector<std::string> lines;
        for (UISlotLaboratory* slot : Slots()) lines.push_back(slot->_key + ":" + NAMES[static_cast<int>(slot->state)]);
        return lines;
    }
    template <class T>
    static T* ViewOf(const std::string& lab, UISlotLaboratory::State state) {
        // Picks the widget kept for the requested state without looking at the state the slot is
        // in. A non-null result therefore doesn't prove that the slot shows that state; Shown does
        // that. Null means that the laboratory has no slot or that the widget is not a T.
        for (UISlotLaboratory* slot : Slots())
            if (slot->_key == lab) return dynamic_cast<T*>(slot->labState[static_cast<size_t>(state)].get());
        return nullptr;
    }
    std::vector<std::string> Toasts() const { return ui->Toasts(); }
    int Heard(const testsupport::RuleUIBusLog& log, const std::string& name) const {
        return static_cast<int>(std::count(log.names.begin(), log.names.end(), name));
    }
    int GameHeard(const std::string& name) const {
        return static_cast<int>(std::count(game->names.begin(), game->names.end(), name));
    }

    static std::vector<bool> LabAnchorsShown() {
        std::vector<bool> shown;
        for (const auto& holder : View()->slotHolders) shown.push_back(holder->gameObject()->activeSelf());
        return shown;
    }
    // How far apart two floors next to each other stand: a floor's height and the column's spacing.
    static float LabFloorStep() {
        // Measured on the first holder and its parent's layout, so it stands for the other floors
        // only while they share that height. A height of 200 with a spacing of 20 would give 220.
        const auto& holders = View()->slotHolders;
        const auto* rect = holders[0]->gameObject()->GetComponent<platform::RectTransform>();
        const auto* column = holders[0]->parent()->gameObject()->GetComponent<platform::VerticalLayoutGroup>();
        return rect->rect().height + column->spacing;
    }

    testsupport::RuleUIBusLog* ui = nullptr;
    testsupport::RuleBusLog* game = nullptr;
};

// Starts from no laboratory at all, then adds one, to follow how the offered floor moves down
// while the package laboratory stays last.
TEST_F(UIPopLaboratoryTest, ShowsTheOwnedLaboratoriesThenOneToBuyAndThePackageLaboratory) {
    Labs()->AllRemoveLabs();
    Open();
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Laboratory_1:Empty", "Laboratory_4:Empty"}));
    EXPECT_TRUE(platform::RepeatingCall::IsRunning(*View(), UIPopLaboratoryView::REFRESH_SLOTS));

    // The package laboratory shows its name only, and its button leads to the package offer.
    auto* package = ViewOf<UILaboratoryEmpty>("Laboratory_4", UISlotLaboratory::State::Empty);
    ASSERT_NE(package, nullptr);
    // The toggler is off for the package offer and on for a floor sold for gems, as Laboratory_2
    // shows further down.
    EXPECT_FALSE(package->packageToggler->_toggle);
    EXPECT_EQ(package->txtCost->text(), "");
    // The first floor costs nothing and says so.
    auto* first = ViewOf<UILaboratoryEmpty>("Laboratory_1", UISlotLaboratory::State::Empty);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txtCost->text(), StringEx::ToLang("Lo_Free"));
    // The anchors of the floors not shown fold away, so the package laboratory stands right under the first.
    const auto& holders = View()->slotHolders;
    ASSERT_EQ(holders.size(), 4u);
    EXPECT_EQ(LabAnchorsShown(), (std::vector<bool>{true, false, false, true}));
    const float step = LabFloorStep();
    // The upper floor has the larger y, so the difference is positive. If the two hidden anchors
    // kept their room, it would be three steps instead of one.
    EXPECT_NEAR(holders[0]->localPosition().y - holders[3]->localPosition().y, step, 1e-3) << "no gap";

    // The laboratory is written straight into the user data, so the message is what tells the open
    // popup to lay out its slots again.
    Labs()->AddLaboratory("Laboratory_1");
    Tessary::UIStateManager::Send("OnRefreshLab");
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Laboratory_1:Open", "Laboratory_2:Empty", "Laboratory_4:Empty"}));
    auto* next = ViewOf<UILaboratoryEmpty>("Laboratory_2", UISlotLaboratory::State::Empty);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->packageToggler->_toggle);
    EXPECT_EQ(next->txtCost->text(), "300");
    EXPECT_EQ(LabAnchorsShown(), (std::vector<bool>{true, true, false, true}));
    // Now the second floor is the lowest one above the package laboratory, and again a single step
    // separates them.
    EXPECT_NEAR(holders[1]->localPosition().y - holders[3]->localPosition().y, step, 1e-3);

    package = ViewOf<UILaboratoryEmpty>("Laboratory_4", UISlotLaboratory::State::Empty);
    ASSERT_NE(package, nullptr);
    package->OnBtnClickPurchase();
    Frames(1);
    EXPECT_EQ(Heard(*ui, "OpenUIPopPackage"), 1);
}

// Calls the purchase answer three times on the same widget: locked, one gem short, and with the
// exact price. The conditions have to be tested when the answer comes, not when the question was
// opened.
TEST_F(UIPopLaboratoryTest, BuyingSpendsNothingWhenLockedOrShortOfGemsAtTheAnswer) {
    Labs()->AllRemoveLabs();
    Labs()->AddLaboratory("Laboratory_1");
    SetGems(1000);
    Open();
    auto* buy = ViewOf<UILaboratoryEmpty>("Laboratory_2", UISlotLaboratory::State::Empty);
    ASSERT_NE(buy, nullptr);
    const bool locked = !UnlockManager::In()->IsUnlock(std::string("Unlock_LabOffice_2"));
    ASSERT_TRUE(locked) << "a fresh player has not reached the second laboratory's world";
    // The wallet holds more than the price of 300, so only the lock can refuse here.
    buy->OnPurchase();
    EXPECT_FALSE(Labs()->HasLaboratory("Laboratory_2"));
    EXPECT_EQ(Gems(), 1000);

    UnlockAll();
    SetGems(299);  // the wallet moved while the question stood
    buy->OnPurchase();
    EXPECT_FALSE(Labs()->HasLaboratory("Laboratory_2"));
    EXPECT_EQ(Gems(), 299);
    // Only the newest toast is compared, so toasts from earlier steps don't matter.
    EXPECT_EQ(Toasts().back(), StringEx::ToLang("Lo_Toast_GemLack"));

    // The exact price is enough, and 300 - 300 leaves 0.
    SetGems(300);
    buy->OnPurchase();
    Frames(1);
    EXPECT_TRUE(Labs()->HasLaboratory("Laboratory_2"));
    EXPECT_EQ(Gems(), 0);
    // No refresh message is sent by the test here: the purchase itself brings the slots up to date
    // and moves the offer on to Laboratory_3.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Laboratory_1:Open", "Laboratory_2:Open", "Laboratory_3:Empty",
                                                 "Laboratory_4:Empty"}));
}

// Takes one research through three endings, each raising its level by one: collected when overdue,
// overdue by the time of the confirm answer, and paid for with gems.
TEST_F(UIPopLaboratoryTest, CollectingIsFreeAndEmptiesTheManagerAndFinishingAtOnceChargesTheTimeLeft) {
    Labs()->AllRemoveLabs();
    Research("Laboratory_1", -5);
    Labs()->SetManager("Laboratory_1", "Managers_1");
    SetGems(10);
    const int lv = User::data()->resInfo()->GetLv(RESEARCH);
    Open();
    auto* running = ViewOf<UILaboratoryResearching>("Laboratory_1", UISlotLaboratory::State::Researching);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->noti->toggler->_toggle);
    // A research that ended five seconds ago shows a full bar, not more than full.
    EXPECT_FLOAT_EQ(running->slider->value(), 1.0f);
    running->OnClickBtnCompleteResearch();
    Frames(1);
    EXPECT_EQ(User::data()->resInfo()->GetLv(RESEARCH), lv + 1);
    EXPECT_FALSE(Labs()->Get("Laboratory_1")->HasResearch());
    EXPECT_FALSE(Labs()->HasManager("Laboratory_1"));
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Heard(*ui, "OpenUIPopResearchAlarm"), 1);
    EXPECT_EQ(GameHeard("RemoveAlram"), 1);

    // Finished while the question stood: collected for nothing.
    Research("Laboratory_1", 30);
    // Moving the start back by 60 seconds turns 30 seconds left into 30 seconds overdue.
    Labs()->Get("Laboratory_1")->startTs -= 60'000;
    // The answer works from the laboratory's present data, so it collects for free although the
    // slot was not refreshed after the new research was set.
    running->_OnBtnClickConfirmYes();
    EXPECT_EQ(User::data()->resInfo()->GetLv(RESEARCH), lv + 2);
    EXPECT_EQ(Gems(), 10);

    // 61 minutes left: the price of the time left, and nothing without the gems.
    Research("Laboratory_1", 61 * 60);
    const int price = Logic_Research::GetImmediatelyCost(Labs()->GetLeftCoolTime("Laboratory_1"));
    // Makes sure that the 10 gems in the wallet can't pay, or the refusal below would prove
    // nothing.
    ASSERT_GT(price, 10);
    // The slot has to show the new research before its widget is fetched again.
    Tessary::UIStateManager::Send("OnRefreshLab");
    Frames(1);
    running = ViewOf<UILaboratoryResearching>("Laboratory_1", UISlotLaboratory::State::Researching);
    ASSERT_NE(running, nullptr);
    running->_OnBtnClickConfirmYes();
    EXPECT_EQ(Toasts().back(), StringEx::ToLang("Lo_Toast_GemLack"));
    EXPECT_TRUE(Labs()->Get("Laboratory_1")->HasResearch());
    // The price was worked out some frames earlier, so ending at exactly 0 gems also needs the
    // price to be unchanged when the answer comes.
    SetGems(price);
    running->_OnBtnClickConfirmYes();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(User::data()->resInfo()->GetLv(RESEARCH), lv + 3);
}

// Puts a running research beside a floor for sale, so a refresh that rewrote both could be told
// from one that writes only the running slot.
TEST_F(UIPopLaboratoryTest, TheSecondRefreshTouchesOnlyRunningResearchesAndAlarmsFollowTheManager) {
    Labs()->AllRemoveLabs();
    Research("Laboratory_1", 600);
    Labs()->AddLaboratory("Laboratory_2");
    UnlockAll();
    Open();
    auto* running = ViewOf<UILaboratoryResearching>("Laboratory_1", UISlotLaboratory::State::Researching);
    ASSERT_NE(running, nullptr);
    auto* toBuy = ViewOf<UILaboratoryEmpty>("Laboratory_3", UISlotLaboratory::State::Empty);
    ASSERT_NE(toBuy, nullptr);
    // Marked texts show which slots the once-a-second refresh writes again.
    running->txtLeftTime->text("stale");
    toBuy->txtCost->text("stale");
    // These 30 frames stay below one second and the next 40 cross it, so both counts depend on the
    // length of a frame in the fixture.
    Frames(30);
    EXPECT_EQ(running->txtLeftTime->text(), "stale") << "not a second yet";
    Frames(40);
    EXPECT_NE(running->txtLeftTime->text(), "stale");
    EXPECT_EQ(toBuy->txtCost->text(), "stale");

    // Messages sent while the popup opened must not be counted below.
    ui->names.clear();
    game->names.clear();
    Tessary::UIStateManager::Send("OnSetLabManager", std::string());
    Frames(1);
    // No manager is placed in this test, so the reduction reads 0%.
    EXPECT_EQ(View()->txtTime->text(),
              Tessary::StringFormat::Format(StringEx::ToLang("Lo_Laboratory_ReductionResTime"), std::string("0%")));
    EXPECT_EQ(Heard(*ui, "SetResearchAlarm"), 1);
    EXPECT_EQ(GameHeard("SetResearchAlarm"), 1);

    // A duration of zero counts as finished, which avoids dividing zero by zero.
    EXPECT_FLOAT_EQ(UILaboratoryResearching::Progress(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(UILaboratoryResearching::Progress(30, 60), 0.5f);
}

// Follows the manager's figure through one full round of action, idle and action, then takes the
// manager away while the research keeps running.
TEST_F(UIPopLaboratoryTest, APlacedManagersFigurePlaysItsActionAgainAfterTheTermAndStopsWhenItLeaves) {
    Labs()->AllRemoveLabs();
    Research("Laboratory_1", 600);
    Labs()->SetManager("Laboratory_1", "Managers_1");
    Open();
    auto* running = ViewOf<UILaboratoryResearching>("Laboratory_1", UISlotLaboratory::State::Researching);
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(running->spinCo.IsRunning());
    const auto playing = [&] {
        // Gives an empty name when track 0 plays nothing, so a comparison fails instead of reading
        // through a null pointer.
        const auto* track = running->manSpine->GetAnimationState()->GetCurrent(0);
        return track != nullptr && track->animation != nullptr ? track->animation->name : std::string();
    };
    // The action (1 s), then the idle, and the action again the term (1.5 s) plus the action's length later.
    EXPECT_EQ(playing(), "action");
    // The first action fills 0 to 1 s and the idle 1 to 2.5 s, so 1.5 s falls in the idle. Another
    // 1.2 s gives 2.7 s, inside the second action from 2.5 to 3.5 s.
    Seconds(1.5);
    EXPECT_EQ(playing(), "idle");
    Seconds(1.2);
    EXPECT_EQ(playing(), "action");

    // Removal goes by the manager's key, while placing also names the laboratory. The research
    // stays, so the slot is still found as Researching below.
    Labs()->RemoveManager("Managers_1");
    Tessary::UIStateManager::Send("OnRefreshLab");
    Frames(1);
    running = ViewOf<UILaboratoryResearching>("Laboratory_1", UISlotLaboratory::State::Researching);
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->spinCo.IsRunning());
    // Stopping the loop is not enough: the figure itself must be hidden too.
    EXPECT_FALSE(running->manSpine->gameObject()->activeSelf());
}

}  // namespace
