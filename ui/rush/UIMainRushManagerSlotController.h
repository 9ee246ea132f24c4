#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}  // namespace platform

namespace UI {

class UISlotManagerRushSlot;

// The row of gold-rush seats: every owned or package seat from the first, then the next one to buy, eight at most.
class UIMainRushManagerSlotController : public platform::Component {
public:
    UIMainRushManagerSlotController() : Component(false) {}

    void OnEnter() {}
    void Refresh() { GenerateSlots(); }
    void GenerateSlots();
    // The index of the first shown seat that is owned and empty; -1 when there is none.
    int GetEmptySlotIdx() const;
    void RecycleSlots();
    void OnExit() { RecycleSlots(); }

    platform::WeakRef<platform::Transform> managerSlotHolder;
    float slotSpacing = 124.0f;  // between the seats' centres, the row centred on the holder
    std::vector<platform::WeakRef<UISlotManagerRushSlot>> slots;
};

}  // namespace UI
