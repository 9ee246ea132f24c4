/*
 * Decides which look of a seat is visible. OnEnter gives the same index, key and callback to every
 * bound look; Refresh then works out the state from the records and the stored key, and activates
 * just the look bound to it.
 */
#include "ui/rush/UISlotManagerRushSlot.h"

#include "platform/engine/GameObject.h"
#include "ui/rush/UISlotManagerRushBase.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotManagerRushSlot::OnEnter(int slotIndex, const std::string& manKey, std::function<void()> onRefresh) {
    _slotIndex = slotIndex;
    _manKey = manKey;
    for (auto& [state, view] : slots)
        if (view) view->OnEnter(slotIndex, manKey, onRefresh);
}

UISlotManagerRushSlot::State UISlotManagerRushSlot::GetState() const {
    const UserData::UserDataCore* data = User::data();
    // Ownership is tested before the key: an unowned seat is for sale even if a key was passed,
    // and missing user data counts as unowned.
    if (data == nullptr || !data->rushInfo()->HasSlot(RushType::GoldRush, _slotIndex)) return State::Purchase;
    return _manKey.empty() ? State::Empty : State::Set;
}

void UISlotManagerRushSlot::Refresh() {
    const State shown = GetState();
    for (auto& [state, view] : slots) {
        if (!view) continue;
        view->gameObject()->SetActive(state == shown);
        if (state == shown) view->Refresh();
    }
}

void UISlotManagerRushSlot::OnExit() {
    for (auto& [state, view] : slots)
        if (view) view->OnExit();
    _manKey.clear();
    UISlot::OnExit();
}

}  // namespace UI
