/*
 * Shows one candidate for the rush and passes the choice on as a message. No factory is involved:
 * OnEnter takes only a manager key, fills the parts and finishes with OnRefresh, which can be
 * repeated while the cell is in use. Leaving the view clears the key, and the buttons stay silent
 * until the next entry.
 */
#include "ui/factory/UISlotManagerSelectRush.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/factory/UIManagerSkillContainer.h"
#include "ui/factory/UISlotManager.h"
#include "ui/factory/UIStatRushModuler.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/factory/UIPopManagerInfoParam.h"

namespace UI {

void UISlotManagerSelectRush::OnEnter(const std::string& manKey) {
    _manKey = manKey;
    if (UISlotManager* card = slotManager.get()) {
        card->OnEnter(manKey, [self = platform::WeakRef<UISlotManagerSelectRush>(this)] {
            if (self) self->OnClickManagerSlot();
        });
    }
    // The empty factory key says that the skills are shown outside any factory.
    if (UIManagerSkillContainer* skills = skillContainer.get()) skills->OnEnter(manKey, std::string());
    if (FocusObject* focus = focusObj.get()) focus->SetTarget(manKey);
    OnRefresh();
}

void UISlotManagerSelectRush::OnRefresh() {
    if (UISlotManager* card = slotManager.get()) card->Refresh(true);
    // The measure is fixed to Dismantle. The mark only informs: a Sale manager shows as unfit, yet
    // the placement button does not check it.
    if (ActiveToggler* fit = toggleFitness.get())
        fit->SetToggle(Tables::Managers::GetManagerFacType(_manKey) == FactoryType::Dismantle);
    if (UIStatRushModuler* block = stat.get()) block->OnRefresh(_manKey);
    UISprite::Set(imgTypeIcon.get(), Tables::Managers::GetTypeSprite(_manKey));
}

void UISlotManagerSelectRush::OnBtnPlacementManager() {
    // Placement goes out through EventStateManager, whereas the popup request below uses
    // UIStateManager; keep the two apart when changing either.
    if (!_manKey.empty()) Tessary::EventStateManager::Send("PlacementRushManager", _manKey);
}

void UISlotManagerSelectRush::OnClickManagerSlot() {
    if (!_manKey.empty()) Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(_manKey));
}

void UISlotManagerSelectRush::OnExitCellView() {
    // Card and skill slots are let go before the base call, so a reused cell does not start with
    // the previous manager's parts.
    if (UISlotManager* card = slotManager.get()) card->OnExit();
    if (UIManagerSkillContainer* skills = skillContainer.get()) skills->RecycleSlots();
    _manKey.clear();
    RecyclingScrollCell::OnExitCellView();
}

}  // namespace UI
