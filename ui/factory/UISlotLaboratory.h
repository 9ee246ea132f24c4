#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform
class FocusObject;
class UILaboratoryState;

// One laboratory of the laboratory popup, in the view of its state. The state is read once on entry: every
// change of ownership, research or manager rebuilds the slots.
class UISlotLaboratory : public UI::UISlot {
public:
    enum class State { Open = 0, Empty = 1, Researching = 2 };

    std::string _key;
    State state = State::Empty;
    platform::WeakRef<platform::Image> imgBg;
    // Indexed by the state's value: the open, the to-buy and the researching view.
    std::vector<platform::WeakRef<UILaboratoryState>> labState;
    platform::WeakRef<UILaboratoryState> curLabState;
    // One panel per state, by the same index; exactly the current one is shown.
    std::vector<platform::WeakRef<platform::GameObject>> togglers;
    platform::WeakRef<FocusObject> focusObjectPurchaseButton;
    platform::WeakRef<FocusObject> focusObjectEquipSlot;

    void OnEnter(const std::string& key);
    void OnRefresh() override;
    void OnExit() override;
    void SetAlarm() const;

    static State GetState(const std::string& key);
};
