/*
 * Shows one manager of the placement list and passes its actions on as UI state messages. OnEnter
 * stores the key, wires the parts and ends in OnRefresh, which can be called again with a factory
 * key to redraw without entering anew. The key is cleared when the cell leaves the view, and the
 * buttons do nothing while it is empty.
 */
#include "ui/factory/UISlotManagerSelect.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "tables/Factory.h"
#include "tables/Managers.h"
#include "tables/TableFactoryData.h"
#include "ui/UISprite.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "ui/factory/UISlotManager.h"
#include "ui/factory/UIStatModuler.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/factory/UIPopManagerInfoParam.h"

namespace UI {

void UISlotManagerSelect::OnEnter(const std::string& manKey, const std::string& facKey) {
    _manKey = manKey;
    if (UISlotManager* card = slotManager.get()) {
        // The card keeps this action, so it captures the cell weakly and a tap after the cell is
        // destroyed is ignored.
        card->OnEnter(manKey, [self = platform::WeakRef<UISlotManagerSelect>(this)] {
            if (self) self->OnClickManagerSlot();
        });
    }
    if (UIManagerSkillContainer* skills = skillContainer.get()) skills->OnEnter(manKey, facKey);
    if (FocusObject* focus = focusObj.get()) focus->SetTarget(manKey);
    OnRefresh(facKey);
}

// Reads the stored manager key, so OnEnter has to come first. The skills are not touched here and
// keep the factory given on entry.
void UISlotManagerSelect::OnRefresh(const std::string& facKey) {
    if (UISlotManager* card = slotManager.get()) card->Refresh(true);
    const auto* fac = Tables::Factory::Get(facKey);
    // The types must be equal: a Sale manager is unfit for a Manufacture factory. A factory key
    // without a table row makes every manager unfit.
    if (ActiveToggler* fit = toggleFitness.get())
        fit->SetToggle(fac != nullptr && Tables::Managers::GetManagerFacType(_manKey) == fac->factoryType());
    if (UIStatModuler* block = stat.get()) block->OnRefresh(_manKey, facKey);
    UISprite::Set(imgTypeIcon.get(), Tables::Managers::GetTypeSprite(_manKey));
}

void UISlotManagerSelect::OnBtnPlacementManager() {
    if (!_manKey.empty()) Tessary::UIStateManager::Send("PlacementManager", _manKey);
}

void UISlotManagerSelect::OnClickManagerSlot() {
    if (!_manKey.empty()) Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(_manKey));
}

void UISlotManagerSelect::OnExitCellView() {
    if (UISlotManager* card = slotManager.get()) card->OnExit();
    if (UIManagerSkillContainer* skills = skillContainer.get()) skills->RecycleSlots();
    _manKey.clear();
    RecyclingScrollCell::OnExitCellView();
}

}  // namespace UI
