/*
 * Draws one laboratory's manager choice from the user data and carries out the player's pick.
 * OnRefresh reads the laboratory's record anew, so the view itself keeps just the chosen tab and
 * the sorted keys. A pick arrives at OnSelectManagerLab, which asks first if the manager is
 * already placed; the automatic choice goes straight to Place. Place changes the record, sends the
 * messages about it and closes the popup.
 */
#include "ui/factory/UIPopManagerSelectLabView.h"

#include <stdexcept>

#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/SoundManager.h"
#include "platform/ui/Image.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Laboratory.h"
#include "tables/Research.h"
#include "tables/TableLaboratoryData.h"
#include "tables/TableResearchData.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/factory/ManagerSelectLabScrollController.h"
#include "ui/factory/UIPopConfirmPlaceManagerLabParam.h"
#include "ui/factory/UISlotManagerSelectLab.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Null without user data, so callers test one pointer instead of the user data and the record
// apart.
std::shared_ptr<UserData::Laboratory> Lab(const std::string& key) {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->labInfo()->Get(key) : nullptr;
}

}  // namespace

// Empty when the model or its parameter is missing.
std::string UIPopManagerSelectLabView::labKey() const {
    const UIPopManagerSelectLabParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->labKey : std::string();
}

void UIPopManagerSelectLabView::OnEnter(UIPopManagerSelectLabModel* model) {
    UIPopupViewT::OnEnter(model);
    // State and tab button are set as a pair before OnRefresh, which picks the list by state; true
    // on the toggler goes with Conformity, false with NonConformity.
    state = State::Conformity;
    if (UI::ActiveToggler* tabs = btnToggler.get()) tabs->SetToggle(true);
    OnRefresh();
}

void UIPopManagerSelectLabView::OnRefresh() {
    const std::string lab = labKey();
    if (const auto* row = Tables::Laboratory::Get(lab); row != nullptr) {
        if (UI::UIText* name = txtLabName.get())
            name->SetText(Tessary::StringFormat::Format(StringEx::ToLang(row->nameKey()), row->floorNo()));
    }
    const auto record = Lab(lab);
    if (!record) return;  // opened only for a laboratory the player owns

    manKeys.clear();
    const bool manned = record->HasManager();
    if (UI::ActiveToggler* shown = curMantoggler.get()) shown->SetToggle(manned);
    // With no manager there is no key to show, so the slot is sent away through Leave instead of
    // being entered again.
    if (UI::UISlotManagerSelectLab* current = curMan.get()) {
        if (manned)
            current->OnEnter(record->GetManager(), lab);
        else
            current->Leave();
    }
    std::vector<std::string> candidates;
    // The tab picks the candidates, and sorting comes after, so both tabs share one order.
    switch (state) {
        case State::Conformity:
            candidates = Logic_SortigManager::GetConformityTypeManagerKeys(lab);
            break;
        case State::NonConformity:
            candidates = Logic_SortigManager::GetNonConformityTypeManagerKeys(lab);
            break;
        default:
            throw std::out_of_range("state");
    }
    manKeys = Logic_SortigManager::SortingLabManager(candidates);
    if (UI::ManagerSelectLabScrollController* list = scrollController.get()) list->OnEnter(manKeys, lab);
    RefreshTypeIcons();
}

// Shows the icon of the running research's type and sets the group of kind icons. A research key
// without a table row, such as the empty one of a missing record, leaves the icons as they were.
void UIPopManagerSelectLabView::RefreshTypeIcons() {
    const auto record = Lab(labKey());
    const std::string research = record ? record->GetReserarch() : std::string();
    const auto* row = Tables::Research::Get(research);
    if (row == nullptr) return;  // logged by the table
    UI::UISprite::Set(imgConfirmityIcon.get(), Tables::Research::GetTypeIconSprite(research));
    UI::ActiveToggler* icons = toggleTypeGroupIcons.get();
    if (icons == nullptr) return;
    if (row->researchType() == ResearchType::Utility) {
        // Every kind serves a utility research: no other kinds to show.
        icons->exclusive(nullptr);
        icons->_toggle = false;
    } else {
        // Utility has been handled above, so the index here has to name one of the three icons: 2
        // still goes to GetElement, 3 throws.
        const int index = static_cast<int>(row->researchType());
        if (index >= 3) throw std::out_of_range("researchType");
        // The research's own kind is the one left out.
        icons->exclusive(icons->GetElement(index));
        icons->_toggle = false;
    }
    // Both branches set the excluded element and _toggle first, then share this one Apply.
    icons->Apply();
}

// One close can run this twice, from the state's exit and from OnExit below, so whatever is added
// here must bear being repeated.
void UIPopManagerSelectLabView::Leave() {
    manKeys.clear();
    if (UI::ManagerSelectLabScrollController* list = scrollController.get()) list->OnExit();
    if (UI::UISlotManagerSelectLab* current = curMan.get()) current->Leave();
}

void UIPopManagerSelectLabView::OnExit() {
    // The cells are handed back before the base class ends the popup.
    Leave();
    UIPopupViewT::OnExit();
}

void UIPopManagerSelectLabView::OnBtnConformity() {
    // A press on the tab already chosen ends here and spares a rebuild of the list.
    if (state == State::Conformity) return;
    state = State::Conformity;
    if (UI::ActiveToggler* tabs = btnToggler.get()) tabs->SetToggle(true);
    OnRefresh();
}

void UIPopManagerSelectLabView::OnNonBtnConformity() {
    if (state == State::NonConformity) return;
    state = State::NonConformity;
    if (UI::ActiveToggler* tabs = btnToggler.get()) tabs->SetToggle(false);
    OnRefresh();
}

// Places a picked manager, or opens the question if a laboratory already has it; on that path
// nothing changes yet. The checks on user data and record also serve Place, which makes none
// itself.
void UIPopManagerSelectLabView::OnSelectManagerLab(const std::string& mKey) {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr || mKey.empty() || !Lab(labKey())) return;
    if (data->labInfo()->IsManagerPlaced(mKey)) {
        Tessary::UIStateManager::Send("OpenUIPopConfirmManagerSelectLab",
                                      UIPopConfirmPlaceManagerLabParam::Create(labKey(), mKey));
        return;
    }
    Place(mKey);
}

// Callers must have made sure that user data and the laboratory's record exist. The record changes
// before the messages go out, so a receiver that reads it finds the new manager. Closing comes
// last, when the view has nothing left to do.
void UIPopManagerSelectLabView::Place(const std::string& mKey) {
    const std::string lab = labKey();
    User::data()->labInfo()->SetManager(lab, mKey);
    Tessary::UIStateManager::Send("OnRefreshLab");
    Tessary::UIStateManager::Send("OnSetLabManager", mKey);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Research_ManagerOn");
    OnCloseSelf();
}

void UIPopManagerSelectLabView::OnAutoEquipManager() {
    UserData::UserDataCore* data = User::data();
    const std::string lab = labKey();
    const auto record = Lab(lab);
    if (data == nullptr || !record) return;
    // The present manager comes off before the search, so GetAutoEquipManagerKey runs on a
    // laboratory without one.
    if (record->HasManager()) data->labInfo()->RemoveManager(record->GetManager());
    const std::string found = Logic_SortigManager::GetAutoEquipManagerKey(lab);
    if (!found.empty()) {
        Place(found);
        return;
    }
    UITool::Toast(StringEx::ToLang("Lo_Toast_NoManager"));
    // The laboratory may have lost its manager: the screens and the alarm follow.
    Tessary::UIStateManager::Send("OnRefreshLab");
    // The empty key reports that no manager is set, where Place sends the key of the one placed.
    Tessary::UIStateManager::Send("OnSetLabManager", std::string());
    // The popup stays open on this path, unlike after Place, so it must redraw itself.
    OnRefresh();
}
