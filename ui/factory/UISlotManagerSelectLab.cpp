/*
 * Shows one manager for a laboratory and passes the wish to place, remove or inspect it on as UI
 * state messages. OnEnter stores both keys and sets every part in one go; there is no separate
 * refresh. Removing is the only action here that changes the user records itself, and it announces
 * the change afterwards. The cell ends through OnExitCellView inside a list and through Leave
 * outside one.
 */
#include "ui/factory/UISlotManagerSelectLab.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "Tessary/Util/EnumNames.h"
#include "rules/Logic_SortigManager.h"
#include "tables/Managers.h"
#include "tables/Research.h"
#include "tables/TableResearchData.h"
#include "ui/factory/UIPopManagerInfoParam.h"
#include "ui/factory/UISlotManagerLab.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Laboratory.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

bool UISlotManagerSelectLab::IsConformity(const std::string& manKey, const std::string& labKey) {
    const UserData::UserDataCore* data = User::data();
    const auto lab = data != nullptr ? data->labInfo()->Get(labKey) : nullptr;
    const auto* row = lab ? Tables::Research::Get(lab->GetReserarch()) : nullptr;
    // Missing records, an unknown laboratory and a research without a table row all end here, so
    // the utility rule below applies only once a research is known.
    if (row == nullptr) return false;
    if (row->researchType() == ResearchType::Utility) return true;
    const FactoryType facType = Tables::Managers::GetManagerFacType(manKey);
    // Only these three kinds take part in the name comparison; a manager of another kind suits
    // nothing but utility research.
    if (facType != FactoryType::Dismantle && facType != FactoryType::Manufacture && facType != FactoryType::Sale)
        return false;
    // The match goes by enum text: for a Sale manager the research type's text must contain that
    // of FactoryType::Sale. Renaming an entry in either enum can therefore change which managers
    // are marked.
    return Tessary::EnumToString(row->researchType()).find(Tessary::EnumToString(facType)) != std::string::npos;
}

void UISlotManagerSelectLab::OnEnter(const std::string& manKey, const std::string& labKey) {
    _manKey = manKey;
    _labKey = labKey;
    if (UISlotManagerLab* card = slotManager.get()) {
        // Weak for the same reason as in the other cells: the card may still hold the action when
        // this cell is gone.
        card->OnEnter(manKey, [self = platform::WeakRef<UISlotManagerSelectLab>(this)] {
            if (self) self->OnClickManagerSlot();
        });
    }
    // The percentage is asked for by manager key alone, so neither the laboratory nor the
    // conformity mark enters into the figure.
    if (UIText* effect = txtEffect.get()) {
        effect->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_Laboratory_ReductionResTime"),
                                                      Logic_SortigManager::GetReductionResTimeToPercent(manKey)));
    }
    if (ActiveToggler* mark = toggler.get()) mark->SetToggle(IsConformity(manKey, labKey));
    const UserData::UserDataCore* data = User::data();
    const auto lab = data != nullptr ? data->labInfo()->Get(labKey) : nullptr;
    // An unknown laboratory or an empty manager key counts as not placed, which selects the place
    // button.
    if (ActiveToggler* here = placedHere.get()) here->SetToggle(lab && !manKey.empty() && lab->HasSameManager(manKey));
}

void UISlotManagerSelectLab::OnBtnClickPlacement() {
    if (!_manKey.empty()) Tessary::UIStateManager::Send("OnSelectManagerLab", _manKey);
}

void UISlotManagerSelectLab::OnBtnClickRemoveManager() {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr || _manKey.empty()) return;
    // Removal goes by the manager key alone; _labKey is not consulted. It comes before the
    // messages so that their receivers read the laboratory without the manager.
    data->labInfo()->RemoveManager(_manKey);
    Tessary::UIStateManager::Send("OnRefreshManagerSelectLab");
    Tessary::UIStateManager::Send("OnRefreshLab");
    // The research runs longer now: its alarm is set again.
    Tessary::UIStateManager::Send("OnSetLabManager", std::string());
}

void UISlotManagerSelectLab::OnClickManagerSlot() {
    if (!_manKey.empty()) Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(_manKey));
}

// Clearing the keys turns the buttons into no-ops until the next OnEnter.
void UISlotManagerSelectLab::Leave() {
    if (UISlotManagerLab* card = slotManager.get()) card->OnExit();
    _manKey.clear();
    _labKey.clear();
}

void UISlotManagerSelectLab::OnExitCellView() {
    // The card is exited and the keys are cleared before the base class takes the cell back.
    Leave();
    RecyclingScrollCell::OnExitCellView();
}

}  // namespace UI
