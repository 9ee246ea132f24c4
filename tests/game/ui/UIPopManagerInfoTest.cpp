/*
 * Checks the manager info popup: what it shows for owned and unowned managers, how a level is paid
 * for with cards and hammers, and how its portrait and pet animations repeat. Tests that need an
 * owned manager set its level and cards first, then open the popup by message and run a frame.
 * They press its buttons by calling the handlers and compare the view, the user data and the
 * messages on both buses. The last test also alters a row of the skeleton table and puts the
 * shipped values back at its end.
 */
#include "ui/factory/UIPopManagerInfoView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "kinds/AssetKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Animator.h"
#include "platform/ui/Slider.h"
#include "rules/UnlockManager.h"
#include "tables/Define.h"
#include "tables/generated/TablesSpine.h"
#include "tables/ManagerUp.h"
#include "flow/ToastParam.h"
#include "ui/UISpineRenderer.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "ui/factory/UIPopActorSpine.h"
#include "ui/factory/UIPopManagerInfoParam.h"
#include "ui/factory/UIPopManagerInfoState.h"
#include "ui/factory/UISlotManagerSkill.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"
#include "ui/shop/UIPopPurchaseConfirmParam.h"
#include "ui/shop/UIPopPurchaseConfirmState.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "ui/widget/UIManagerStat.h"
#include "userdata/Asset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace lobbytest;

namespace {

constexpr const char* INFO_MANAGER = "Managers_1";  // a rare main-world dismantle manager with Pet_1
// Serves as the counterpart to INFO_MANAGER: it is owned at the same level in the pet test, yet
// shows no pet.
constexpr const char* EVENT_MANAGER = "Managers_E_1";

// The shipped game in its running main world; the popup opens by its message and both buses are written down.
class UIPopManagerInfoTest : public LobbyRunFixture {
protected:
    void SetUp() override {
        LobbyRunFixture::SetUp();
        ui = testsupport::RuleUIBusLog::Add();
        game = testsupport::RuleBusLog::Add();
    }
    static std::shared_ptr<UserData::ManagerInfo> Mans() { return User::data()->manInfo(); }
    static int Hammers() { return User::data()->asset()->Get(AssetKind::GoldHammer); }
    static void SetHammers(int amount) { User::data()->asset()->Set(AssetKind::GoldHammer, amount); }
    // The manager owned at the level with the cards.
    static void Own(const std::string& key, int level, int cards) {
        Mans()->AddManager(key, 0);
        // Adds the difference to the present level, which may be negative: a manager at level 5
        // wanted at level 1 gets -4. The refusals test needs this when it goes from the top level
        // back to 1.
        Mans()->AddLv(key, level - Mans()->GetLv(key));
        // Clears the present cards first, so the count ends at exactly the requested number and
        // not at a sum.
        Mans()->Get(key)->SubCardCount(Mans()->GetCount(key));
        Mans()->Get(key)->AddCount(cards);
    }
    // The cost of leaving the given level, so NeedCards(4) pays for the step from 4 to 5. Both
    // costs come from the table, so the tests follow it when its numbers change.
    static int NeedCards(int level) { return Tables::ManagerUp::GetNextLevelReqCardCount(level, 1); }
    static int NeedHammers(int level) { return Tables::ManagerUp::GetNextLevelRequireCount(level, 1); }

    void Open(const std::string& key) {
        Tessary::UIStateManager::Send("OpenManagerLvUp", UIPopManagerInfoParam::Create(key));
        Frames(1);
    }
    // Null means that no such popup is open, which the pet test uses to see that it closed.
    static UIPopManagerInfoView* View() {
        for (Tessary::BaseUISubState* popup : Popups())
            if (auto* state = dynamic_cast<UIPopManagerInfoState*>(popup)) return state->View();
        return nullptr;
    }
    std::vector<std::string> Toasts() const { return ui->Toasts(); }
    // Takes the list of names so that one helper can count on either bus.
    static int Heard(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    testsupport::RuleUIBusLog* ui = nullptr;
    testsupport::RuleBusLog* game = nullptr;
};

// Gives the manager exactly what one level costs, so a successful purchase must leave no cards and
// no hammers.
TEST_F(UIPopManagerInfoTest, ExactCardsAndCurrencyBuyOneLevel) {
    // Level 4 to 5 also reaches the next level of the manager's first skill.
    Own(INFO_MANAGER, 4, NeedCards(4));
    SetHammers(NeedHammers(4));
    Open(INFO_MANAGER);
    UIPopManagerInfoView* view = View();
    ASSERT_NE(view, nullptr) << Said();
    EXPECT_EQ(view->textLv->text(), "4");
    // The text reads owned/needed, and both sides are equal here, which matches the full bar
    // checked below.
    EXPECT_EQ(view->textExp->text(), std::to_string(NeedCards(4)) + "/" + std::to_string(NeedCards(4)));
    EXPECT_EQ(view->paymentLvUp->txtCost->text(), std::to_string(NeedHammers(4)));
    EXPECT_TRUE(view->arrow->activeSelf());
    EXPECT_TRUE(view->arrowPlaying());
    EXPECT_TRUE(view->graytoggler->_toggle);
    EXPECT_TRUE(view->toggler->_toggle);
    EXPECT_FLOAT_EQ(view->expSlider->value(), 1.0f);

    ui->names.clear();
    // A name and its param share one index in the log, so both lists are emptied together.
    ui->params.clear();
    view->paymentLvUp->OnClick();
    Frames(1);
    EXPECT_EQ(Mans()->GetLv(INFO_MANAGER), 5);
    EXPECT_EQ(Mans()->GetCount(INFO_MANAGER), 0);
    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(Heard(ui->names, "ManagerLvUp"), 1);
    EXPECT_EQ(Heard(game->names, "ManagerLvUp"), 1);
    // The whole list is compared, so a second toast would fail the test as well.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_UI_LvUP")}));
    EXPECT_EQ(view->textLv->text(), "5");
    // The same open view has moved on to the price of the next level, with no cards left towards
    // it. That is why the arrow must be hidden and stopped.
    EXPECT_EQ(view->textExp->text(), "0/" + std::to_string(NeedCards(5)));
    EXPECT_FALSE(view->arrow->activeSelf());
    EXPECT_FALSE(view->arrowPlaying());
    // The attack multiplier grows with the level; the critical rate does not, so only the first shows a gain.
    EXPECT_FALSE(view->mainStat->txtStatChangeValue->text().empty());
    EXPECT_TRUE(view->subStat->txtStatChangeValue->text().empty());
    // Stops the test before slots[0] is read from an empty list.
    ASSERT_FALSE(view->skillContainer->slots.empty());
    EXPECT_TRUE(view->skillContainer->slots[0]->anim->IsTriggerSet(UI::UISlotManagerSkill::lvUpTrigger));
}

// Keeps the callback of the easy-buy question and calls it after the player's data has changed. It
// must judge cards and hammers at the moment of the call.
TEST_F(UIPopManagerInfoTest, OneUnitShortOpensTheEasyBuyWhoseLateAnswerBuysNothingOnceTheCardsMoved) {
    Own(INFO_MANAGER, 1, NeedCards(1));
    SetHammers(NeedHammers(1) - 1);
    Open(INFO_MANAGER);
    ASSERT_NE(View(), nullptr) << Said();
    View()->paymentLvUp->OnClick();
    Frames(1);
    UIPopPurchaseGoodsParam* easyBuy = nullptr;
    // The question is caught through its param in the log. A failed cast needs no handling here,
    // because the null check after the loop covers it.
    for (size_t i = 0; i < ui->names.size(); ++i)
        if (ui->names[i] == "OpenUIPopPurchaseGoods") (void)Tessary::TryCast(ui->params[i], easyBuy);
    ASSERT_NE(easyBuy, nullptr);
    // The param carries only the missing part, one hammer, not the whole price.
    EXPECT_EQ(easyBuy->lackPrice, Tessary::BigNum(1));
    EXPECT_EQ(easyBuy->curType, CurrencyType::GoldHammer);
    EXPECT_EQ(easyBuy->contents, Contents::ManagerLvUp);
    EXPECT_EQ(Mans()->GetLv(INFO_MANAGER), 1);
    EXPECT_EQ(Hammers(), NeedHammers(1) - 1);

    // The gap covered, but the cards spent elsewhere before the answer: nothing is taken.
    SetHammers(NeedHammers(1));
    // Hammers now suffice, so the missing cards are the only reason left to refuse.
    Mans()->Get(INFO_MANAGER)->SubCardCount(Mans()->GetCount(INFO_MANAGER));
    ASSERT_TRUE(easyBuy->onClickYes);
    easyBuy->onClickYes();
    EXPECT_EQ(Mans()->GetLv(INFO_MANAGER), 1);
    EXPECT_EQ(Hammers(), NeedHammers(1));
    EXPECT_EQ(Heard(ui->names, "ManagerLvUp"), 0);

    // With the cards back the same answer buys the level.
    Mans()->Get(INFO_MANAGER)->AddCount(NeedCards(1));
    // The refused call did not use up the callback: a second call checks again and pays in full.
    easyBuy->onClickYes();
    EXPECT_EQ(Mans()->GetLv(INFO_MANAGER), 2);
    EXPECT_EQ(Hammers(), 0);
}

TEST_F(UIPopManagerInfoTest, RefusalsToastAndSpendNothing) {
    // Relies on the last row of the table holding the highest level.
    const int top = Tables::ManagerUp::GetList().back()->level();
    struct Case {
        int level;
        int cards;
        const char* toast;
    };
    // The first case has cards but no level left to buy, the second a level to buy but no cards.
    // The order matters little, because Own sets level and cards afresh each time.
    for (const Case& c : {Case{top, 50, "Lo_Toast_ReachMaxLv"}, Case{1, 0, "Lo_Toast_WealthLack"}}) {
        SCOPED_TRACE(c.toast);
        Own(INFO_MANAGER, c.level, c.cards);
        // Far more hammers than are left to doubt, so a shortage of them is not meant to be the
        // cause, and any spending would show in the count.
        SetHammers(1000000);
        Open(INFO_MANAGER);
        UIPopManagerInfoView* view = View();
        ASSERT_NE(view, nullptr) << Said();
        ui->names.clear();
        ui->params.clear();
        view->paymentLvUp->OnClick();
        Frames(1);
        EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang(c.toast)}));
        EXPECT_EQ(Mans()->GetLv(INFO_MANAGER), c.level);
        EXPECT_EQ(Hammers(), 1000000);
        // At the top level there is no next price, so the bar is full and both texts give the word
        // for the maximum instead of numbers.
        if (c.level == top) {
            EXPECT_FLOAT_EQ(view->expSlider->value(), 1.0f);
            EXPECT_EQ(view->textExp->text(), StringEx::ToLang("Lo_UI_Max"));
            EXPECT_EQ(view->paymentLvUp->txtCost->text(), StringEx::ToLang("Lo_UI_Max"));
        }
        // The popup is closed before the next case, or View could return the one opened for the
        // previous manager data.
        view->OnClickNo();
        Frames(1);
    }
}

// Both managers are owned at level 1 with everything unlocked and the pet owned, so the kind of
// manager is what decides whether the pet shows.
TEST_F(UIPopManagerInfoTest, ThePetShowsOnlyForAMainWorldManagerOnceUnlocked) {
    UnlockManager::In()->UnlockAll();
    User::data()->petInfo()->AddPet("Pet_1");
    Own(INFO_MANAGER, 1, 0);
    Own(EVENT_MANAGER, 1, 0);
    Open(INFO_MANAGER);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_TRUE(View()->petSpineToggler->_toggle);
    EXPECT_TRUE(View()->petButtonToggler->_toggle);
    EXPECT_TRUE(View()->spinePet->IsLooping());

    // The pet button leads to the pet and closes this popup.
    ui->names.clear();
    ui->params.clear();
    // One press sends two messages, one opening the pet popup and one for the tab change, and also
    // closes this popup.
    View()->OnBtnTransition();
    Frames(1);
    EXPECT_EQ(Heard(ui->names, "OpenUIPopPetInfo"), 1);
    EXPECT_EQ(Heard(ui->names, "OnManagerTabTransition"), 1);
    EXPECT_EQ(View(), nullptr);

    Open(EVENT_MANAGER);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_FALSE(View()->petSpineToggler->_toggle);
    EXPECT_FALSE(View()->petButtonToggler->_toggle);
}

// Checks the wait between two actions from its parts instead of letting the time run.
TEST_F(UIPopManagerInfoTest, ThePortraitPlaysItsActionAgainAfterTheTermAndTheActionsLength) {
    Own(INFO_MANAGER, 1, 0);
    Open(INFO_MANAGER);
    UIPopManagerInfoView* view = View();
    ASSERT_NE(view, nullptr) << Said();
    UIPopActorSpine* portrait = view->spineMan.get();
    ASSERT_TRUE(portrait->IsLooping());
    const float action = portrait->spine->GetAnimationDuration("action");
    EXPECT_GT(action, 0.0f);
    // The wait includes the action itself, so the term is the pause after it ends: a term of 3 s
    // and an action of 1 s would give 4 s.
    EXPECT_FLOAT_EQ(portrait->wait(), Tables::Define::GetNumber("MANAGERINFO_ACTION_TERM") + action);

    // The popup's close may destroy the portrait with its view: held weakly, it is either gone or stopped.
    const platform::WeakRef<UIPopActorSpine> held(portrait);
    view->OnClickNo();
    Frames(1);
    // The null test comes first, so a destroyed portrait is never asked whether it loops.
    EXPECT_TRUE(!held || !held->IsLooping());
}

// Never gives the player the manager, and reaches the popup through the card in the purchase
// confirmation instead of its own message.
TEST_F(UIPopManagerInfoTest, AManagerNotOwnedShowsNoLevelNorPriceAndThePurchaseConfirmsCardOpensIt) {
    Tessary::UIStateManager::Send("OpenUIPopPurchaseConfirm",
                                  UIPopPurchaseConfirmParam::Create(PurchaseConfirmType::Shop, INFO_MANAGER,
                                                                    Tessary::BigNum(1)));
    Frames(1);
    UIPopPurchaseConfirmView* confirm = nullptr;
    for (Tessary::BaseUISubState* popup : Popups())
        if (auto* state = dynamic_cast<UIPopPurchaseConfirmState*>(popup)) confirm = state->View();
    ASSERT_NE(confirm, nullptr) << Said();
    confirm->OnBtnManagerCard();
    Frames(1);
    ASSERT_NE(View(), nullptr) << Said();
    // This toggler is on for an owned manager, as the level-up test checks.
    EXPECT_FALSE(View()->toggler->_toggle);
    EXPECT_EQ(View()->textLv->text(), "");
    EXPECT_EQ(View()->paymentLvUp->txtCost->text(), "");
}

// Blanks the action of the pet's skeleton row and expects the pet alone to stop repeating, while
// the manager's portrait goes on.
TEST_F(UIPopManagerInfoTest, ASkeletonRowWithoutActionStopsOnlyItsOwnLoop) {
    UnlockManager::In()->UnlockAll();
    User::data()->petInfo()->AddPet("Pet_1");
    Own(INFO_MANAGER, 1, 0);
    auto* row = Tables::Spine::Get("Spine_Pet_1");
    ASSERT_NE(row, nullptr);
    // Lists the columns in the order SetData takes them. Counting from zero, action is entry 9,
    // the one blanked below.
    const std::vector<std::string> shipped{row->Key(),  row->skeletonAssetDataName(), row->path(), "default",
                                           row->idle(), row->attack(), row->attack_critical(), row->move(),
                                           row->ready(), row->action(), row->hit()};
    std::vector<std::string> broken = shipped;
    broken[9] = "";
    row->SetData(broken);
    // Proves that the blanked entry really was the action column before anything is concluded from
    // it.
    ASSERT_TRUE(row->action().empty());

    Open(INFO_MANAGER);
    ASSERT_NE(View(), nullptr) << Said();
    EXPECT_TRUE(View()->spineMan->IsLooping());
    EXPECT_FALSE(View()->spinePet->IsLooping());
    // The problem is reported once, not again on later attempts to play.
    EXPECT_EQ(Count("skeleton row Spine_Pet_1 has no action"), 1);
    // The row belongs to the shared table, so the shipped values go back for whatever reads it
    // next.
    row->SetData(shipped);
}

}  // namespace
