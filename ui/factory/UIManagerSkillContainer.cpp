/*
 * Lays out one slot for each skill of a manager, side by side. A refresh first gives back the
 * slots of the previous one, then generates new ones from the manager's table row; a level-up
 * reaches the slots already there without rebuilding them.
 */
#include "ui/factory/UIManagerSkillContainer.h"

#include "platform/engine/Transform.h"
#include "tables/Managers.h"
#include "tables/TableManagersData.h"
#include "ui/factory/UISlotManagerSkill.h"
#include "ui/widget/UISlot.h"

namespace UI {

void UIManagerSkillContainer::OnEnter(const std::string& manKey, const std::string& facKey) {
    _manKey = manKey;
    _facKey = facKey;
    RefreshSlots(facKey);
}

void UIManagerSkillContainer::RefreshSlots(const std::string& facKey) {
    RecycleSlots();
    const auto* tblMan = Tables::Managers::Get(_manKey);
    if (tblMan == nullptr) return;
    platform::Transform* holder = slotHolder ? slotHolder.get() : transform();
    for (const auto& info : tblMan->skillInfos) {
        UISlotManagerSkill* slot = UISlot::Generate<UISlotManagerSkill>(holder);
        if (slot == nullptr) continue;
        // Counts the slots placed so far, not the table entries, so a skipped entry leaves no gap:
        // with spacing 80 the third slot sits at x = 160.
        slot->transform()->localPosition({static_cast<float>(slots.size()) * slotSpacing, 0.0f, 0.0f});
        slot->OnEnter(_manKey, info.key, facKey);
        slots.emplace_back(slot);
    }
}

void UIManagerSkillContainer::RecycleSlots() {
    // The list is moved out first, so slots is already empty while the OnExit calls run.
    std::vector<platform::WeakRef<UISlotManagerSkill>> leaving = std::move(slots);
    slots.clear();
    for (const auto& slot : leaving)
        if (slot) slot->OnExit();
}

void UIManagerSkillContainer::OnSkillLvUpRefresh() {
    for (const auto& slot : slots)
        if (slot) slot->OnSkillLvUpRefresh();
}

}  // namespace UI
