/*
 * Builds a centred row of manager slots for a factory. Every refresh discards the current row and
 * generates a new one from the tables, and a slot can ask for that refresh through the callback it
 * is given. The row holds weak references, so code walking it tests each slot before use.
 */
#include "ui/factory/UIMainFactoryManagerSlotController.h"

#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "ui/factory/UISlotManagerFactory.h"
#include "ui/widget/UISlot.h"

namespace UI {

void UIMainFactoryManagerSlotController::GenerateSlots(const std::string& facKey) {
    RecycleSlots();
    _facKey = facKey;
    const auto* row = Tables::Factory::Get(facKey);
    // A factory without a row is treated as belonging to the main world.
    const WorldType worldType = row != nullptr ? row->worldType() : WorldType::Main;
    platform::Transform* holder = managerSlotHolder ? managerSlotHolder.get() : transform();
    const int count = Tables::Factory::GetManagerSlotCountMax(facKey);
    slots.reserve(4);
    for (int index = 0; index < count; ++index) {
        UISlotManagerFactory* slot = UISlot::Generate<UISlotManagerFactory>(holder);
        if (slot == nullptr) continue;
        // Weak, because a slot may call back after this controller is gone. The refresh it
        // triggers also recycles the calling slot.
        slot->OnEnter(index, facKey, worldType, [self = platform::WeakRef<UIMainFactoryManagerSlotController>(this)] {
            if (self) self->Refresh();
        });
        // Offsets are counted from the middle of the row. With the default spacing of 220, three
        // slots stand at -220, 0 and 220, four at -330, -110, 110 and 330. A slot that could not
        // be generated leaves its place free, as index still advances.
        slot->transform()->localPosition(
            {(static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * slotSpacing, 0.0f, 0.0f});
        slot->Refresh();
        slots.emplace_back(slot);
    }
}

int UIMainFactoryManagerSlotController::GetEmptySlotIdx() const {
    for (const auto& slot : slots)
        if (slot && slot->IsEmptySlot() && slot->GetState() == UISlotManagerFactory::State::Empty)
            return slot->slotIndex();
    return -1;
}

void UIMainFactoryManagerSlotController::RecycleSlots() {
    // The list is emptied before any OnExit runs, so code reached from there finds no slots that
    // are halfway out.
    std::vector<platform::WeakRef<UISlotManagerFactory>> leaving = std::move(slots);
    slots.clear();
    for (const auto& slot : leaving)
        if (slot) slot->OnExit();
}

}  // namespace UI
