/*
 * Keeps what the seat looks share: OnEnter stores the seat index, the manager key and the refresh
 * callback, while OnExit drops the callback and leaves the data in place.
 */
#include "ui/rush/UISlotManagerRushBase.h"

#include "rules/Logic_Rush.h"

namespace UI {

UISlotManagerRushBase::Data UISlotManagerRushBase::Data::New(int slotIndex, const std::string& manKey) {
    return Data{slotIndex, ManData{manKey}};
}

void UISlotManagerRushBase::OnEnter(int slotIndex, const std::string& manKey, std::function<void()> refresh) {
    _data = Data::New(slotIndex, manKey);
    onRefresh = std::move(refresh);
}

void UISlotManagerRushBase::OnExit() { onRefresh = nullptr; }

bool UISlotManagerRushBase::IsPackage() const { return Logic_Rush::GoldRush::IsPackageSlot(_data.slotIndex); }

}  // namespace UI
