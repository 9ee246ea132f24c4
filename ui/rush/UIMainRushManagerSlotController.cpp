/*
 * Builds the row of manager slots anew on each call, spreads it around the holder's centre and
 * finds the first empty slot. Each slot gets a callback through which it can have the row
 * refreshed.
 */
#include "ui/rush/UIMainRushManagerSlotController.h"

#include <optional>
#include <string>

#include "platform/engine/Transform.h"
#include "rules/Logic_Rush.h"
#include "ui/rush/UISlotManagerRushSlot.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UIMainRushManagerSlotController::GenerateSlots() {
    // The old slots go before the data check, so without user data the row ends up empty.
    RecycleSlots();
    const UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    const auto rushInfo = data->rushInfo();
    platform::Transform* holder = managerSlotHolder ? managerSlotHolder.get() : transform();
    constexpr int last = Logic_Rush::GoldRush::maxSlotCount - 1;
    const platform::WeakRef<UIMainRushManagerSlotController> self(this);
    std::vector<UISlotManagerRushSlot*> made;
    for (int index = 0;; ++index) {
        const bool owned = rushInfo->HasSlot(RushType::GoldRush, index);
        const std::optional<std::string> manager = owned ? rushInfo->GetManager(RushType::GoldRush, index) : std::nullopt;
        if (UISlotManagerRushSlot* slot = UISlot::Generate<UISlotManagerRushSlot>(holder)) {
            slot->OnEnter(index, manager.value_or(std::string()), [self] {
                if (UIMainRushManagerSlotController* row = self.get()) row->Refresh();
            });
            slot->Refresh();
            slots.emplace_back(slot);
            made.push_back(slot);
        }
        // The first slot that is neither owned nor a package slot is still made, then the row
        // ends. With 0 and 1 owned and 2 neither, three slots appear.
        if (!(owned || Logic_Rush::GoldRush::IsPackageSlot(index)) || index >= last) break;
    }
    // Three slots at a spacing of 100 sit at -100, 0 and 100, two at -50 and 50.
    const float count = static_cast<float>(made.size());
    for (size_t i = 0; i < made.size(); ++i)
        made[i]->transform()->localPosition({(static_cast<float>(i) - (count - 1.0f) * 0.5f) * slotSpacing, 0.0f, 0.0f});
}

int UIMainRushManagerSlotController::GetEmptySlotIdx() const {
    for (const auto& slot : slots)
        if (slot && slot->GetState() == UISlotManagerRushSlot::State::Empty) return slot->GetSlotIdx();
    return -1;
}

void UIMainRushManagerSlotController::RecycleSlots() {
    // The list is emptied before the exits run, so a call back into this row meanwhile finds no
    // leaving slot.
    std::vector<platform::WeakRef<UISlotManagerRushSlot>> leaving = std::move(slots);
    slots.clear();
    for (const auto& slot : leaving)
        if (slot) slot->OnExit();
}

}  // namespace UI
