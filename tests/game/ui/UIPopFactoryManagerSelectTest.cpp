/*
 * Plays the manager placement popup of the running lobby with real touches and checks the outcome
 * in three places: the factory and manager records, the looks of rows and slots, and the messages
 * logged on the game and UI buses. A test gives the player managers and slots first, opens the
 * popup for one factory, and then looks up rows and slots anew for each tap, since list rows are
 * pooled. Other tests build the card, skill, manager grid and pet grid widgets directly, without
 * the popup. All of them share the player's records of the running game, so ownership has to be
 * set before the step that reads it.
 */
#include "ui/factory/UIPopFactoryManagerSelectView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "game/lobby/LobbyRunFixture.h"
#include "game/rules/RuleBusLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/engine/Transform.h"
#include "rules/UnlockManager.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/Manager.h"
#include "world/UnitManager.h"
#include "tables/Factory.h"
#include "tables/ManagerUp.h"
#include "flow/ToastParam.h"
#include "ui/UIMaterials.h"
#include "ui/factory/ManagerScrollController.h"
#include "ui/factory/ManagerSelectScrollController.h"
#include "ui/factory/ManagerSlotCellView.h"
#include "ui/factory/PetScrollController.h"
#include "ui/factory/PetSlotCellView.h"
#include "ui/factory/UISlotPetCard.h"
#include "userdata/PetInfo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/factory/UIMainFactoryManagerSlotController.h"
#include "ui/factory/UIPopConfirmBuyState.h"
#include "ui/factory/UIPopConfirmPlaceManagerState.h"
#include "ui/factory/UIPopFactoryManagerSelectParam.h"
#include "ui/factory/UIPopFactoryManagerSelectState.h"
#include "ui/factory/UISlotManagerFactory.h"
#include "ui/factory/UIManagerData.h"
#include "ui/factory/UIManagerSkillToolTip.h"
#include "ui/factory/UISlotManagerCard.h"
#include "ui/factory/UISlotManagerCountBar.h"
#include "ui/factory/UISlotManagerSelect.h"
#include "ui/factory/UISlotManagerSkill.h"
#include "platform/ui/Slider.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UISlot.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace lobbytest;
using testsupport::ScreenProbe;

namespace {

constexpr const char* DISMANTLE = "Factory_1_1_1";  // floor 0
constexpr const char* SALE = "Factory_1_1_5";       // the highest floor

// The shipped game in its running main world, with the player's managers and slots set per test, and both buses
// written down.
class UIPopFactoryManagerSelectTest : public LobbyRunFixture {
protected:
    // Two logs are kept because placements travel on the game bus while toasts and popup messages
    // travel on the UI bus.
    void SetUp() override {
        LobbyRunFixture::SetUp();
        game = testsupport::RuleBusLog::Add();
        ui = testsupport::RuleUIBusLog::Add();
    }
    static std::shared_ptr<UserData::FactoryInfo> Facs() { return User::data()->facInfo(); }
    static std::shared_ptr<UserData::ManagerInfo> Mans() { return User::data()->manInfo(); }
    // A new manager starts at a level set by its grade, so only the difference is added.
    // Managers_13 starts at 5, so asking for 5 adds nothing, and Managers_1 asked for level 3
    // would gain 2. A manager already above lv keeps its level; this cannot lower one.
    static void Own(const std::string& man, int lv = 1, int cards = 0) {
        Mans()->AddManager(man, cards);
        if (Mans()->GetLv(man) < lv) Mans()->AddLv(man, lv - Mans()->GetLv(man));
    }
    // Grows the factory to at least count slots and leaves it alone when it already has them. It
    // spends no money and bypasses the purchase popup.
    static void Slots(const std::string& fac, int count) {
        while (Facs()->GetManagerSlotCount(fac) < count) Facs()->ExpendManagerSlot(fac);
    }

    void Open(const std::string& fac) {
        Tessary::UIStateManager::Send("OpenUIPopFactoryManagerSelect", UIPopFactoryManagerSelectParam::Create(fac));
        Frames(1);
    }
    // Looks at the last popup in the list alone. A popup of the right type that lies under another
    // one gives null, just like a closed one.
    template <class TState>
    static TState* Top() {
        const auto open = Popups();
        return open.empty() ? nullptr : dynamic_cast<TState*>(open.back());
    }
    // Null while a confirmation lies on top, so a test must close the confirmation before it reads
    // the list or the slots again.
    static UIPopFactoryManagerSelectView* View() {
        auto* state = Top<UIPopFactoryManagerSelectState>();
        return state != nullptr ? state->View() : nullptr;
    }
    // Pooled rows share their template's name, so a path cannot tell them apart: their parts are found from the
    // row itself, and tapped at their centre through the engine's input like a probe's tap.
    static platform::GameObject* Part(const platform::Component& widget, const std::string& child) {
        // The search starts at the widget's own transform, so child is a path relative to the row,
        // such as "SlotManager/Lv". A missing part gives null.
        platform::Transform* found = widget.transform()->Find(child);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Goes by the full path, so it suits widgets whose path is unique, such as the popup itself or
    // a confirmation. For pooled rows use Part.
    static ScreenProbe In(const platform::Component& widget, const std::string& child) {
        return ScreenProbe(ScreenProbe::Of(*widget.gameObject()).path() + "/" + child);
    }
    // Callers dereference the row, slot or view before this runs, so it must be on screen at that
    // moment. A failed ASSERT here ends just this helper; the calling test records the failure and
    // carries on.
    void Tap(const platform::Component& widget, const std::string& child) {
        platform::GameObject* part = Part(widget, child);
        ASSERT_NE(part, nullptr) << child;
        const auto* rect = dynamic_cast<const platform::RectTransform*>(part->transform());
        ASSERT_NE(rect, nullptr) << child;
        const auto c = rect->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (100, 50) and
        // (300, 150) give (200, 100).
        const platform::Vector2 at{(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
        platform::Input::FeedTouch(0, platform::Input::FingerEvent::Down, at);
        // Press and release get a frame each, so the input system sees a touch that begins and
        // then ends, and the click is handled before the helper returns.
        Frames(1);
        platform::Input::FeedTouch(0, platform::Input::FingerEvent::Up, at);
        Frames(1);
    }

    // The listed managers, top to bottom.
    static std::vector<std::string> Listed() {
        std::vector<std::string> keys;
        // Walks the rows the scroller holds live, not the whole data. A manager scrolled out of
        // view would be missing here, so the tests keep their lists short.
        for (const auto& cell : View()->scrollController->scroller->ActiveCellViews())
            if (auto* row = dynamic_cast<UI::UISlotManagerSelect*>(cell.get())) keys.push_back(row->manKey());
        return keys;
    }
    // The pointer is good until the list reloads, since the row can then be given to another
    // manager or go back to the pool. Look it up again for every tap instead of keeping it.
    static UI::UISlotManagerSelect* Cell(const std::string& man) {
        for (const auto& cell : View()->scrollController->scroller->ActiveCellViews())
            if (auto* row = dynamic_cast<UI::UISlotManagerSelect*>(cell.get()); row && row->manKey() == man) return row;
        return nullptr;
    }
    // Matches on the slot's own index and not on its place in the vector, and passes over empty
    // entries.
    static UI::UISlotManagerFactory* Slot(int index) {
        for (const auto& slot : View()->slotCon->slots)
            if (slot && slot->slotIndex() == index) return slot.get();
        return nullptr;
    }
    // The look the slot shows.
    static std::string Look(int index) {
        // A slot holds one child object for each look and shows the active one. The names are
        // tried in this order and the first active child wins; "none" stands for a missing slot as
        // well as for a slot with no active look.
        UI::UISlotManagerFactory* slot = Slot(index);
        if (slot == nullptr) return "none";
        for (const char* look : {"Empty", "Set", "Purchase", "Unlock", "Impossible"})
            if (Part(*slot, look) != nullptr && Part(*slot, look)->activeSelf()) return look;
        return "none";
    }
    std::vector<std::string> Toasts() const { return ui->Toasts(); }
    // The game bus's placement messages with their factory, in order.
    std::vector<std::string> Placements() const {
        std::vector<std::string> lines;
        // Names and parameters are parallel lists joined by index, which is why the tests clear
        // both together. Clearing one alone would pair a name with the wrong parameter.
        for (size_t i = 0; i < game->names.size(); ++i) {
            const std::string& name = game->names[i];
            if (name != "RemoveManager" && name != "SpawnManager" && name != "SpawnManagerSlot") continue;
            std::string fac;
            std::string man;
            int slot = 0;
            // The messages carry different numbers of values, so the casts go from three values
            // down to one. A spawn yields factory, manager and slot, a removal factory and
            // manager, and a slot message the factory alone. A parameter that fits none of these
            // adds no line.
            if (Tessary::TryCast(game->params[i], fac, man, slot)) {
                lines.push_back(name + " " + fac + " " + man + " " + std::to_string(slot));
            } else if (Tessary::TryCast(game->params[i], fac, man)) {
                lines.push_back(name + " " + fac + " " + man);
            } else if (Tessary::TryCast(game->params[i], fac)) {
                lines.push_back(name + " " + fac);
            }
        }
        return lines;
    }
    int UIHeard(const std::string& name) const {
        return static_cast<int>(std::count(ui->names.begin(), ui->names.end(), name));
    }

    testsupport::RuleBusLog* game = nullptr;
    testsupport::RuleUIBusLog* ui = nullptr;
};

TEST_F(UIPopFactoryManagerSelectTest, CardsShowStartLevelsCardBarsAndSkillLooksFromTheRecords) {
    using UI::UIManagerData;
    // None of these managers is owned yet: the data of an unowned manager reports the level it
    // would start at.
    EXPECT_EQ(UIManagerData::New("Managers_1").curLv(), 1);   // rare
    EXPECT_EQ(UIManagerData::New("Managers_9").curLv(), 3);   // epic
    EXPECT_EQ(UIManagerData::New("Managers_13").curLv(), 5);  // legend

    auto* card = UI::UISlot::Generate<UI::UISlotManagerCard>(nullptr);
    ASSERT_NE(card, nullptr);
    UI::UISlotManagerCountBar* bar = card->countBar.get();
    // Not owned: grey, a full bar, the level and count texts left alone.
    card->SetData("Managers_13");
    // For this toggler false is the grey look and true the normal one; the skill widget further
    // down uses it the same way.
    EXPECT_FALSE(card->grayToggler->_toggle);
    EXPECT_EQ(card->imgManager->material(), UI::UIMaterials::GrayScaledSprite()) << "the portrait drawn in grey";
    EXPECT_FLOAT_EQ(bar->sliderCardCount->value(), 1.0f);
    EXPECT_EQ(bar->txtCount->text(), "");
    EXPECT_EQ(card->txtLv->text(), "");
    // More cards than the next level needs: above 1, the arrow up.
    Own("Managers_13", 5, 7);
    card->Refresh();
    // The need has to lie between 1 and 6, so that the 7 cards held give a progress above 1 and
    // not a division by zero or a bar still filling.
    const int need = UIManagerData::New("Managers_13").reqCount();
    ASSERT_GT(need, 0);
    ASSERT_LT(need, 7);
    EXPECT_EQ(bar->txtCount->text(), std::to_string(7) + "/" + std::to_string(need));
    EXPECT_GT(UIManagerData::New("Managers_13").cardProgressValue(), 1.0f);
    EXPECT_TRUE(bar->arrow->activeSelf());
    EXPECT_TRUE(card->grayToggler->_toggle);
    // A null material means the image draws with its default one, so the grey set for the unowned
    // card has been taken off.
    EXPECT_EQ(card->imgManager->material(), nullptr);
    EXPECT_EQ(card->txtLv->text(), "5");
    // At the top level: full, "MAX", no arrow, and no level-up in cards whatever is held.
    Mans()->AddLv("Managers_13", Tables::ManagerUp::GetMaxLv() - Mans()->GetLv("Managers_13"));
    // The card does not follow the record by itself, so it is refreshed after each change.
    card->Refresh();
    EXPECT_EQ(bar->txtCount->text(), StringEx::ToLang("Lo_UI_Max"));
    EXPECT_FALSE(bar->arrow->activeSelf());
    EXPECT_FALSE(UIManagerData::New("Managers_13").hasEnoughCard());
    card->OnExit();

    // ManagerSkill_10002 serves the dismantle managers and unlocks at levels 3, 8 and 15.
    auto* skill = UI::UISlot::Generate<UI::UISlotManagerSkill>(nullptr);
    ASSERT_NE(skill, nullptr);
    UI::UIManagerSkillToolTip* tip = skill->toolTip.get();
    // The three states are walked through by level: not owned gives Unlock, level 3 gives Normal
    // with the next step at 8, and level 15 gives Max.
    skill->OnEnter("Managers_9", "ManagerSkill_10002", DISMANTLE);
    EXPECT_EQ(skill->data().GetState(), UI::UIManSkillData::State::Unlock) << "not owned";
    EXPECT_TRUE(skill->unlockToggler->_toggle);
    EXPECT_FALSE(tip->txtStatCurLv->gameObject()->activeSelf());
    Own("Managers_9", 3);
    skill->OnEnter("Managers_9", "ManagerSkill_10002", DISMANTLE);
    EXPECT_EQ(skill->data().GetState(), UI::UIManSkillData::State::Normal);
    EXPECT_FALSE(skill->unlockToggler->_toggle);
    EXPECT_TRUE(skill->grayToggler->_toggle);
    // The tip names the next level that improves the skill. At level 3 the first step is reached,
    // so it says 8.
    EXPECT_EQ(tip->txtUnlock->text(), Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_UnlockLV_1"), 8));
    EXPECT_TRUE(tip->txtStatNextLv->gameObject()->activeSelf());
    skill->Refresh(SALE);
    EXPECT_FALSE(skill->grayToggler->_toggle) << "greyed in a factory the skill does not serve";
    EXPECT_EQ(skill->icon->material(), UI::UIMaterials::GrayScaledSprite());
    // The manager was at 3, so 12 more levels reach 15, the last step of this skill.
    Mans()->AddLv("Managers_9", 12);
    skill->OnEnter("Managers_9", "ManagerSkill_10002", "");
    EXPECT_EQ(skill->data().GetState(), UI::UIManSkillData::State::Max);
    EXPECT_TRUE(skill->grayToggler->_toggle) << "outside any factory";
    EXPECT_FALSE(tip->txtStatNextLv->gameObject()->activeSelf());
    EXPECT_EQ(tip->txtUnlock->text(), StringEx::ToLang("Lo_UI_MaxLv_1"));
    skill->OnExit();
}

TEST_F(UIPopFactoryManagerSelectTest, TheManagerGridPutsFourCardsInARowAndJumpsToTheRowOfAKey) {
    // The grid is assembled by hand as canvas, view and content, and the scroll rect, list and
    // controller are wired to each other before OnEnter, which already fills the list through
    // them.
    auto* canvas = platform::GameObject::CreateWith<platform::RectTransform>("GridCanvas");
    canvas->AddComponent<platform::Canvas>();
    auto* view = platform::GameObject::CreateWith<platform::RectTransform>("Grid", canvas->transform());
    static_cast<platform::RectTransform*>(view->transform())->sizeDelta({1000.0f, 400.0f});
    auto* content = platform::GameObject::CreateWith<platform::RectTransform>("Content", view->transform());
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->content = static_cast<platform::RectTransform*>(content->transform());
    auto* list = view->AddComponent<platform::RecyclingScrollList>();
    list->scrollRect = scroll;
    auto* grid = view->AddComponent<UI::ManagerScrollController>();
    grid->scroller = list;

    // The dismantle managers only: owned or not, every one is listed.
    grid->OnEnter(WorldType::Main, FactoryType::Dismantle);
    // Twelve managers at four to a row fill three rows exactly.
    EXPECT_EQ(grid->managerKeys.size(), 12u);
    EXPECT_EQ(list->NumberOfCells(), 3);

    // The keys are replaced directly, so the list must be reloaded to take them in. Nine keys
    // still need three rows, because the count is rounded up: two full rows and one row with a
    // single card.
    grid->managerKeys = {"Managers_1", "Managers_2", "Managers_3", "Managers_4", "Managers_5",
                         "Managers_6", "Managers_7", "Managers_8", "Managers_9"};
    list->ReloadData(1.0f);  // to the end: the third row shows
    ASSERT_EQ(list->NumberOfCells(), 3);
    auto* last = dynamic_cast<UI::ManagerSlotCellView*>(list->GetCellViewAtDataIndex(2));
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->rowCellViews.size(), 4u);
    EXPECT_TRUE(last->rowCellViews[0]->container->activeSelf());
    EXPECT_EQ(last->rowCellViews[0]->data().key, "Managers_9");
    // The last row keeps all four card places but turns off the containers that have no key, so
    // nothing from an earlier use of the row shows through.
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(last->rowCellViews[i]->container->activeSelf()) << i;

    // Managers_5 has index 4, and 4 / 4 is row 1. The position is also limited to how far the list
    // can scroll, hence the minimum in the check.
    grid->OnJumpScrollToIndex("Managers_5", 0.0f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), std::min(list->GetScrollPositionForDataIndex(1), list->ScrollSize()));
    // A key that is not in the list sends the scroll to the top; it neither fails nor stays where
    // it was.
    grid->OnJumpScrollToIndex("Managers_99", 0.0f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    // Eased over half a second, on the game clock.
    grid->OnJumpScrollToIndex("Managers_5", 0.5f);
    EXPECT_TRUE(list->IsJumping());
    // Slightly more than the half second of the easing, so the jump has ended whatever the frame
    // steps add up to.
    Seconds(0.6);
    EXPECT_FALSE(list->IsJumping());

    // A row template the slot pool does not know: said once per row, and the rows stay empty.
    grid->cellViewPrefab = "NoSuchRow";
    // The live rows are dropped first, so the reload has to ask the pool for the new template and
    // cannot go on using rows it already has.
    list->OnExit();
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCellViews().empty());
    EXPECT_GE(Count("CellView 생성 실패 풀에 등록 되었는지 확인하세요"), 1);

    // Leaving empties the keys, hands back the rows and disables the list, so a later entry begins
    // from nothing.
    grid->OnExit();
    EXPECT_TRUE(grid->managerKeys.empty());
    EXPECT_TRUE(list->ActiveCellViews().empty());
    EXPECT_FALSE(list->enabled());
}

TEST_F(UIPopFactoryManagerSelectTest, TheListShowsOwnedManagersOfEachHalfAndEveryCellExitsOnSwitching) {
    Own("Managers_1");
    Own("Managers_9", 5);
    Own("Managers_3");  // sale
    // Managers_4 (dismantle) is not owned and never listed.
    Open(DISMANTLE);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->state(), UIPopFactoryManagerSelectView::State::Conformity);
    // Managers_9 was raised to level 5 and Managers_1 is at 1, so the order comes from the level
    // and not from the key or the order of owning.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Managers_9", "Managers_1"})) << "the higher level sorts first";
    EXPECT_EQ(In(*View(), "Title").Text(), View()->textTitle->text());
    EXPECT_TRUE(Part(*Cell("Managers_9"), "Fitness/FitMark")->activeSelf());
    EXPECT_EQ(Part(*Cell("Managers_9"), "SlotManager/Lv")->GetComponent<platform::Label>()->text(), "5");

    Tap(*View(), "BtnNonConformity");
    EXPECT_EQ(View()->state(), UIPopFactoryManagerSelectView::State::NonConformity);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Managers_3"}));
    // The fit mark belongs to managers whose type suits the open factory. Managers_3 is a sale
    // manager in a dismantle factory, so its row goes without one.
    EXPECT_FALSE(Part(*Cell("Managers_3"), "Fitness/FitMark")->activeSelf());
    // The two dismantle rows went back to the pool: nothing holds their keys any more.
    EXPECT_EQ(View()->scrollController->scroller->ActiveCellViews().size(), 1u);
    // The scroller must not keep old rows in its own recycling list either; a row left there would
    // miss its exit.
    EXPECT_TRUE(View()->scrollController->scroller->RecycledCellViews().empty());

    Tap(*View(), "BtnConformity");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Managers_9", "Managers_1"}));
}

TEST_F(UIPopFactoryManagerSelectTest, PlacingFillsTheLowestFreeSlotAndRefusesAFullFactoryAndADoublePlacement) {
    Own("Managers_1");
    Own("Managers_9");
    Own("Managers_11");
    // Two slots for three managers: the third can be placed only after one has been taken off, and
    // whichever is left over meets a full factory.
    Slots(DISMANTLE, 2);
    Open(DISMANTLE);
    EXPECT_EQ(Look(0), "Empty");
    EXPECT_EQ(Look(1), "Empty");

    Tap(*Cell("Managers_1"), "BtnPlacement");
    EXPECT_EQ(Facs()->GetManager(DISMANTLE, 0), "Managers_1");
    EXPECT_EQ(Look(0), "Set");
    // The spawn comes before the slot message, so whoever redraws the slots on the second one
    // finds the manager already placed.
    EXPECT_EQ(Placements(),
              (std::vector<std::string>{"SpawnManager Factory_1_1_1 Managers_1 0", "SpawnManagerSlot Factory_1_1_1"}));
    EXPECT_TRUE(Part(*Cell("Managers_1"), "SlotManager/Placed/PlacedMark")->activeSelf());

    // The same row again, while slot 1 is still free: the refusal comes from the manager being
    // placed already, not from a lack of room.
    Tap(*Cell("Managers_1"), "BtnPlacement");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_Toast_ManagerAlreadyPlaced")}));
    Seconds(3.0);  // the toast has gone

    Tap(*Cell("Managers_9"), "BtnPlacement");
    EXPECT_EQ(Facs()->GetManager(DISMANTLE, 1), "Managers_9");
    // Taken off from slot 0: the next one goes there, the lowest free index.
    game->names.clear();
    // From here the log holds just the messages of the removal that follows.
    game->params.clear();
    Tap(*Slot(0), "Set/BtnUnPlacement");
    EXPECT_FALSE(Facs()->GetManager(DISMANTLE, 0).has_value());
    EXPECT_EQ(Placements(),
              (std::vector<std::string>{"RemoveManager Factory_1_1_1 Managers_1", "SpawnManagerSlot Factory_1_1_1"}));
    Tap(*Cell("Managers_11"), "BtnPlacement");
    EXPECT_EQ(Facs()->GetManager(DISMANTLE, 0), "Managers_11");

    // Managers_11 now has slot 0 and Managers_9 slot 1. Managers_1 is free again, so this refusal
    // can come only from the full factory. The toast log still holds the first message, which is
    // why the last entry is compared.
    Tap(*Cell("Managers_1"), "BtnPlacement");
    EXPECT_EQ(Toasts().back(), StringEx::ToLang("Lo_Toast_FullManagers"));
    EXPECT_FALSE(Facs()->IsPlacedManager("Managers_1"));
}

TEST_F(UIPopFactoryManagerSelectTest, AManagerMovesFromAnotherFactoryOnlyAfterTheConfirmation) {
    Own("Managers_3");
    // Each factory gets a slot of its own, so the move is held back by the confirmation and not by
    // a missing slot.
    Slots(SALE, 1);
    Slots(DISMANTLE, 1);
    Open(SALE);
    Tap(*Cell("Managers_3"), "BtnPlacement");
    ASSERT_EQ(Facs()->GetManager(SALE, 0), "Managers_3");
    Tap(*View(), "BtnClose");
    ASSERT_EQ(View(), nullptr);

    Open(DISMANTLE);
    // Managers_3 serves sale factories, so in a dismantle factory it is listed in the other half
    // and the tab has to be changed first.
    Tap(*View(), "BtnNonConformity");
    Tap(*Cell("Managers_3"), "BtnPlacement");
    auto* confirm = Top<UIPopConfirmPlaceManagerState>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(Part(*confirm->View(), "SlotManager/Placed/PlacedMark")->activeSelf()) << "no placed mark";
    // Closing it places nothing.
    Tap(*confirm->View(), "BtnClose");
    EXPECT_EQ(Facs()->GetManager(SALE, 0), "Managers_3");

    Tap(*Cell("Managers_3"), "BtnPlacement");
    // Cleared after the confirmation has opened, so the comparison below covers exactly what the
    // yes causes.
    game->names.clear();
    game->params.clear();
    Tap(*Top<UIPopConfirmPlaceManagerState>()->View(), "BtnYes");
    EXPECT_EQ(Top<UIPopConfirmPlaceManagerState>(), nullptr);
    EXPECT_FALSE(Facs()->GetManager(SALE, 0).has_value());
    EXPECT_EQ(Facs()->GetManager(DISMANTLE, 0), "Managers_3");
    // The manager leaves the old factory before it appears in the new one. With the order turned
    // round it would stand in two factories at once. Each factory also gets its own slot message,
    // so both redraw.
    EXPECT_EQ(Placements(),
              (std::vector<std::string>{"RemoveManager Factory_1_1_5 Managers_3", "SpawnManagerSlot Factory_1_1_5",
                                        "SpawnManager Factory_1_1_1 Managers_3 0", "SpawnManagerSlot Factory_1_1_1"}));
    EXPECT_EQ(Look(0), "Set");
}

TEST_F(UIPopFactoryManagerSelectTest, FillAllPlacesTheBestFreeManagersAndCloses) {
    Slots(DISMANTLE, 2);
    Open(DISMANTLE);
    // No manager is owned yet, so there is nobody to place in the two free slots.
    Tap(*View(), "BtnAutoAssign");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{StringEx::ToLang("Lo_Toast_NoManager")}));
    ASSERT_NE(View(), nullptr) << "nothing to place: the popup stays";
    Seconds(3.0);  // the toast has gone

    Own("Managers_1");
    Own("Managers_9", 3);
    Own("Managers_11");
    // Of the three, Managers_9 has the highest level and takes slot 0. Slot 1 is checked only for
    // being filled, so the test does not fix which of the other two gets it.
    Tap(*View(), "BtnAutoAssign");
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Facs()->GetManager(DISMANTLE, 0), "Managers_9");
    EXPECT_TRUE(Facs()->GetManager(DISMANTLE, 1).has_value());
    EXPECT_EQ(UIHeard("ShowFactoryStatChange"), 1);
}

TEST_F(UIPopFactoryManagerSelectTest, AFactoryNeverMannedShowsNoStatChangeOnClosing) {
    // The rule below concerns a factory that has had no manager, so a start-up that placed one
    // here would make the test meaningless.
    ASSERT_FALSE(Facs()->HasManager(SALE));
    Open(SALE);
    Tap(*View(), "BtnClose");
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(UIHeard("ShowFactoryStatChange"), 0);
}

TEST_F(UIPopFactoryManagerSelectTest, PagingWrapsAtBothEndsAndStepsOverALockedFloor) {
    Open(DISMANTLE);
    // Stepping down from the lowest floor wraps to the highest one, and stepping up from there
    // wraps back.
    Tap(*View(), "Pagination/BtnPrev");
    EXPECT_EQ(View()->facKey(), SALE) << "from floor 0 back to the highest floor";
    Tap(*View(), "Pagination/BtnNext");
    EXPECT_EQ(View()->facKey(), DISMANTLE) << "from the highest floor on to floor 0";
    // Floor 1 holds the manufacture factories, still locked: it is stepped over both ways.
    ASSERT_FALSE(Facs()->IsActivation("Factory_1_1_3"));
    Tap(*View(), "Pagination/BtnNext");
    EXPECT_EQ(View()->facKey(), SALE);
    // Each tap crosses a single locked floor and also wraps where it must, so the key lands on an
    // open factory each time. The title is compared last to show that paging redrew it.
    Tap(*View(), "Pagination/BtnPrev");
    EXPECT_EQ(View()->facKey(), DISMANTLE);
    EXPECT_EQ(In(*View(), "Title").Text(), View()->textTitle->text());
}

TEST_F(UIPopFactoryManagerSelectTest, ASlotIsBoughtThroughTheConfirmationAndTheBackKeyRunsNeither) {
    // Without this unlock the second slot would not be offered for sale, and the Purchase look
    // checked below would not appear.
    ASSERT_TRUE(UnlockManager::In()->Unlock("Unlock_ManagerSlot_Dismantle_2"));
    Slots(DISMANTLE, 1);
    // The index counts from zero, so 1 asks for the price of the second slot.
    const Tessary::BigNum cost = Tables::Factory::GetManagerSlotCost(DISMANTLE, 1);
    ASSERT_GT(cost, Tessary::BigNum(0));
    // One unit short of the price is the tightest case that must be refused.
    User::data()->bigset()->Set(BigsetKind::Money, cost - Tessary::BigNum(1));
    Open(DISMANTLE);
    ASSERT_EQ(Look(1), "Purchase");

    // Short: the confirmation closes after yes, a toast says why, nothing is spent.
    Tap(*Slot(1), "Purchase/BtnPurchase");
    auto* confirm = Top<UIPopConfirmBuyState>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(In(*confirm->View(), "Cost").Text(), cost.ToString());
    Tap(*confirm->View(), "BtnYes");
    EXPECT_EQ(Top<UIPopConfirmBuyState>(), nullptr);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Facs()->GetManagerSlotCount(DISMANTLE), 1);
    // The balance is compared with the exact amount set above, so even a partial charge would
    // show.
    EXPECT_EQ(User::data()->bigset()->Get(BigsetKind::Money), cost - Tessary::BigNum(1));

    // The back key closes it without buying.
    Seconds(3.0);  // the toast has gone
    User::data()->bigset()->Set(BigsetKind::Money, cost);
    Tap(*Slot(1), "Purchase/BtnPurchase");
    ASSERT_NE(Top<UIPopConfirmBuyState>(), nullptr);
    // The back key goes out as a message to the top popup, here the confirmation. The placement
    // popup under it stays open, and the next tap on its slot needs that.
    Tessary::UIStateManager::Send("OnClickBackKey");
    Frames(1);
    EXPECT_EQ(Top<UIPopConfirmBuyState>(), nullptr);
    EXPECT_EQ(Facs()->GetManagerSlotCount(DISMANTLE), 1);

    Tap(*Slot(1), "Purchase/BtnPurchase");
    game->names.clear();
    game->params.clear();
    Tap(*Top<UIPopConfirmBuyState>()->View(), "BtnYes");
    EXPECT_EQ(Facs()->GetManagerSlotCount(DISMANTLE), 2);
    // The balance was set to exactly the price, so paying leaves zero: having just enough is
    // enough.
    EXPECT_EQ(User::data()->bigset()->Get(BigsetKind::Money), Tessary::BigNum(0));
    // Buying places nobody, so the slot message comes alone, without a spawn.
    EXPECT_EQ(Placements(), (std::vector<std::string>{"SpawnManagerSlot Factory_1_1_1"}));
    EXPECT_EQ(Look(1), "Empty");
}

}  // namespace

namespace {

TEST_F(UIPopFactoryManagerSelectTest, ATapOnAPlacedManagerOpensThePlacementOfItsFactory) {
    // Slots is not called here, so the test counts on the factory already having one free slot.
    Own("Managers_1");
    Open(DISMANTLE);
    Tap(*Cell("Managers_1"), "BtnPlacement");
    Tap(*View(), "BtnClose");
    ASSERT_EQ(View(), nullptr);
    // Gives the world time to answer the placement message by building the manager's unit, which
    // is looked up next.
    Frames(2);
    // The world spawned the placed manager; its click is what a tap on it runs.
    Factory* factory = UnitManager::In()->GetFactory(DISMANTLE);
    ASSERT_NE(factory, nullptr);
    Manager* unit = factory->GetModel()->GetManager("Managers_1");
    ASSERT_NE(unit, nullptr);
    // The click is called on the unit itself, so this checks which factory the unit passes on and
    // not whether a touch hits it.
    unit->OnClick();
    Frames(1);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->facKey(), DISMANTLE);
    EXPECT_EQ(Look(0), "Set");
}

}  // namespace

namespace {

TEST_F(UIPopFactoryManagerSelectTest, ThePetGridListsAFactoryTypesPetsOwnedFirst) {
    // Built by hand like the manager grid: the scroll rect, list and controller must know each
    // other before OnEnter fills them.
    auto* canvas = platform::GameObject::CreateWith<platform::RectTransform>("PetCanvas");
    canvas->AddComponent<platform::Canvas>();
    auto* view = platform::GameObject::CreateWith<platform::RectTransform>("Pets", canvas->transform());
    static_cast<platform::RectTransform*>(view->transform())->sizeDelta({1000.0f, 800.0f});
    auto* content = platform::GameObject::CreateWith<platform::RectTransform>("Content", view->transform());
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->content = static_cast<platform::RectTransform*>(content->transform());
    auto* list = view->AddComponent<platform::RecyclingScrollList>();
    list->scrollRect = scroll;
    auto* grid = view->AddComponent<UI::PetScrollController>();
    grid->scroller = list;

    // Added before the grid is entered, because the order is worked out then. Owning Pet_13 moves
    // it ahead of Pet_1, and the pets not owned follow in their own order.
    User::data()->petInfo()->AddPet("Pet_13");
    grid->OnEnter(FactoryType::Dismantle);
    EXPECT_EQ(grid->petKeys, (std::vector<std::string>{"Pet_13", "Pet_1", "Pet_22", "Pet_25"}));
    // Four pets fill one row of four exactly, so the fourth container is checked to be on as well.
    ASSERT_EQ(list->NumberOfCells(), 1);
    auto* row = dynamic_cast<UI::PetSlotCellView*>(list->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->rowCellViews[0]->grayToggler->_toggle) << "owned";
    EXPECT_FALSE(row->rowCellViews[1]->grayToggler->_toggle);
    EXPECT_TRUE(row->rowCellViews[3]->container->activeSelf());

    // Every pet: fifteen in four rows, the last row's fourth place left empty.
    grid->OnRefresh(FactoryType::None);
    EXPECT_EQ(grid->petKeys.size(), 15u);
    ASSERT_EQ(list->NumberOfCells(), 4);
    // Scrolled to the end so that the fourth row is live; a row out of view has no cell to look
    // up. It holds the indexes 12 to 14, three pets, and so its fourth container is off.
    list->ReloadData(1.0f);
    auto* last = dynamic_cast<UI::PetSlotCellView*>(list->GetCellViewAtDataIndex(3));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->rowCellViews[2]->container->activeSelf());
    EXPECT_FALSE(last->rowCellViews[3]->container->activeSelf());
    grid->OnExit();
    EXPECT_TRUE(grid->petKeys.empty());
    EXPECT_TRUE(list->ActiveCellViews().empty());
}

}  // namespace
