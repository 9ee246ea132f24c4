/*
 * Drives the popup around one field, the chosen tab, which decides what the list shows, while the
 * seating itself lives in the user data. A placement checks that data, takes the seat index from
 * the drawn row, stores the manager, announces it and redraws. Automatic filling comes back
 * through the same placement path by way of the state's event. On closing, Leave lets go of the
 * list and the row.
 */
#include "ui/rush/UIPopGoldRushManagerSelectView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "kinds/FactoryType.h"
#include "rules/Logic_Rush.h"
#include "ui/UITool.h"
#include "ui/factory/ManagerSelectRushScrollController.h"
#include "ui/rush/UIMainRushManagerSlotController.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

using ListState = UI::ManagerSelectRushScrollController::State;

// A plain cast, so the numbers of both enums must stay equal: 0 has to be the list's Conformity
// and 1 its NonConformity.
ListState ListOf(UIPopGoldRushManagerSelectView::State state) { return static_cast<ListState>(state); }

}  // namespace

void UIPopGoldRushManagerSelectView::OnEnter(UIPopGoldRushManagerSelectModel* model) {
    UIPopupViewT::OnEnter(model);
    // Set before OnRefresh, which fills the list from it.
    _state = State::Conformity;
    if (UI::ActiveToggler* tabs = toggler.get()) tabs->SetToggle(true);
    if (UI::UIMainRushManagerSlotController* row = slotCon.get()) row->OnEnter();
    OnRefresh();
}

void UIPopGoldRushManagerSelectView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    if (UI::UIMainRushManagerSlotController* row = slotCon.get()) row->Refresh();
    if (UI::ManagerSelectRushScrollController* list = scrollController.get())
        list->OnEnter(ListOf(_state), FactoryType::Dismantle);
    if (UI::UIText* dmg = txtRushDmg.get()) {
        const Tessary::BigNum atk = Model != nullptr ? Model->rushDmg() : Tessary::BigNum();
        dmg->SetText(Tessary::StringFormat::Format("{0} : {1}", StringEx::ToLang("Lo_Stat_Atk"), atk.ToString()));
    }
}

void UIPopGoldRushManagerSelectView::OnBtnConformity() {
    // Pressing the tab that is already open does not reload the list.
    if (_state == State::Conformity) return;
    _state = State::Conformity;
    if (UI::ActiveToggler* tabs = toggler.get()) tabs->SetToggle(true);
    if (UI::ManagerSelectRushScrollController* list = scrollController.get())
        list->LoadData(ListState::Conformity, FactoryType::Dismantle);
}

void UIPopGoldRushManagerSelectView::OnNonBtnConformity() {
    if (_state == State::NonConformity) return;
    _state = State::NonConformity;
    // The toggler's false stands for this tab. Only the list is loaded again, since the seats and
    // the attack do not depend on the tab.
    if (UI::ActiveToggler* tabs = toggler.get()) tabs->SetToggle(false);
    if (UI::ManagerSelectRushScrollController* list = scrollController.get())
        list->LoadData(ListState::NonConformity, FactoryType::Dismantle);
}

// Also -1 when the row is gone, which PlacementManager treats like a row without a free seat.
int UIPopGoldRushManagerSelectView::GetEmptySlotIdx() const {
    const UI::UIMainRushManagerSlotController* row = slotCon.get();
    return row != nullptr ? row->GetEmptySlotIdx() : -1;
}

void UIPopGoldRushManagerSelectView::PlacementManager(const std::string& manKey) {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr || manKey.empty()) return;
    const auto seats = data->rushInfo();
    // Fullness is tested before duplication: with every seat taken, a manager who already sits in
    // one gets the "full" message, not the "already placed" one.
    if (!seats->HasEmptySlot(RushType::GoldRush)) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_FullManagers"));
        return;
    }
    if (seats->IsPlacementManager(RushType::GoldRush, manKey)) {
        UITool::Toast(StringEx::ToLang("Lo_Toast_ManagerAlreadyPlaced"));
        return;
    }
    const int slot = GetEmptySlotIdx();
    if (slot < 0) {
        // An empty owned seat past the row's end: the row stops at the first seat to buy.
        LogEx::E(Log::UI, "no empty gold-rush seat in the seat row for {0}", manKey);
        return;
    }
    // Stored first, so that the spawn event and the redraw come after the new seating is in the
    // user data.
    seats->SetManager(RushType::GoldRush, slot, manKey);
    Tessary::GameStateManager::Send(EventName::Rush::SpawnRushManager, manKey, slot);
    OnRefresh();
}

void UIPopGoldRushManagerSelectView::OnClickAutoAssignManager() {
    // The rules empty every seat and send each candidate back here as "PlacementRushManager".
    Logic_Rush::GoldRush::AutoEquipManagers();
    // Closed only after the rules have run, because the placements they send need this view and
    // its seat row.
    OnCloseSelf();
}

void UIPopGoldRushManagerSelectView::Leave() {
    if (UI::ManagerSelectRushScrollController* list = scrollController.get()) list->OnExit();
    if (UI::UIMainRushManagerSlotController* row = slotCon.get()) row->OnExit();
}

void UIPopGoldRushManagerSelectView::OnExit() {
    // The state's OnExit calls Leave too, so it can run twice in one closing; whatever Leave calls
    // must bear a repeat.
    Leave();
    UIPopupViewT::OnExit();
}
