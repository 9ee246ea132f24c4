/*
 * Holds what the looks of a manager slot have in common: slot index, factory key, the placed
 * manager's data and the owner's refresh callback. Entering and refreshing both build that data
 * anew from the user records.
 */
#include "ui/factory/UISlotManagerFactoryBase.h"

#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

UISlotManagerFactoryBase::Data UISlotManagerFactoryBase::Data::New(int slotIndex, const std::string& facKey) {
    Data data{slotIndex, facKey, {}};
    if (const auto placed = data.manKey()) data.manData.manKey = *placed;
    return data;
}

std::optional<std::string> UISlotManagerFactoryBase::Data::manKey() const {
    const UserData::UserDataCore* records = User::data();
    // With no records yet or an unknown factory there is no key, and New leaves manData as
    // default-built.
    if (records == nullptr || !records->facInfo()->Get(facKey)) return std::nullopt;
    return records->facInfo()->GetManager(facKey, slotIndex);
}

void UISlotManagerFactoryBase::OnEnter(int slotIndex, const std::string& facKey, std::function<void()> refresh) {
    _data = Data::New(slotIndex, facKey);
    onRefresh = std::move(refresh);
}

void UISlotManagerFactoryBase::OnExit() { onRefresh = nullptr; }

// The key passed in belongs to the _data being replaced; New completes a separate object before
// the assignment.
void UISlotManagerFactoryBase::Refresh() { _data = Data::New(_data.slotIndex, _data.facKey); }

}  // namespace UI
