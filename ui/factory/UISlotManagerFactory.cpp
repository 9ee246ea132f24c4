/*
 * Decides how one manager slot of a factory looks. GetState derives the state from the user data,
 * the slot's cost and its unlock rule; Refresh then shows the view bound to that state and hides
 * the rest. OnEnter has to come first, since it stores the slot index and factory key that the
 * state is worked out from.
 */
#include "ui/factory/UISlotManagerFactory.h"

#include "platform/engine/GameObject.h"
#include "rules/Logic_Factory.h"
#include "rules/UnlockManager.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "ui/factory/UISlotManagerFactoryBase.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotManagerFactory::OnEnter(int slotIndex, const std::string& facKey, WorldType wType,
                                   std::function<void()> onRefresh) {
    (void)wType;
    _slotIndex = slotIndex;
    _facKey = facKey;
    for (auto& [state, view] : slots)
        if (view) view->OnEnter(slotIndex, facKey, onRefresh);
}

bool UISlotManagerFactory::IsEmptySlot() const {
    const UserData::UserDataCore* data = User::data();
    // Missing user data or an unknown factory also counts as empty, so the Set state implies that
    // both exist.
    return data == nullptr || !data->facInfo()->Get(_facKey) || !data->facInfo()->GetManager(_facKey, _slotIndex);
}

UISlotManagerFactory::State UISlotManagerFactory::GetState() const {
    if (!IsEmptySlot()) return State::Set;
    const UserData::UserDataCore* data = User::data();
    const int bought =
        data != nullptr && data->facInfo()->Get(_facKey) ? data->facInfo()->GetManagerSlotCount(_facKey) : 0;
    // Slots are bought in order: with 2 bought, indexes 0 and 1 are empty, 2 is the next that can
    // be bought and 3 is impossible.
    if (_slotIndex < bought) return State::Empty;
    // A cost of zero or less marks a slot that is not for sale, even when it is next in line.
    if (_slotIndex > bought || Tables::Factory::GetManagerSlotCost(_facKey, _slotIndex) <= Tessary::BigNum(0))
        return State::Impossible;
    const auto* row = Tables::Factory::Get(_facKey);
    const UnlockType unlock =
        Logic_Factory::GetManagerSlotUnlockType(row != nullptr ? row->factoryType() : FactoryType::None, _slotIndex);
    // A slot without an unlock condition counts as reached, and so does each one while there is no
    // unlock manager.
    const bool reached =
        unlock == UnlockType::None || !UnlockManager::HasInstance() || UnlockManager::In()->IsUnlock(unlock);
    return reached ? State::Purchase : State::Unlock;
}

void UISlotManagerFactory::Refresh() {
    const State shown = GetState();
    // A layout that binds no look to a state falls back to the empty one.
    const State look = slots.count(shown) != 0 && slots.at(shown) ? shown : State::Empty;
    for (auto& [state, view] : slots) {
        if (!view) continue;
        // Should the empty look be unbound as well, no view matches and all of them are hidden.
        view->gameObject()->SetActive(state == look);
        if (state == look) view->Refresh();
    }
}

void UISlotManagerFactory::OnExit() {
    for (auto& [state, view] : slots)
        if (view) view->OnExit();
    UISlot::OnExit();
}

}  // namespace UI
