#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Transform;
}  // namespace platform

namespace UI {

class UISlotManagerFactory;

// The row of a factory's manager slots, one pooled slot per slot the factory can ever have.
class UIMainFactoryManagerSlotController : public platform::Component {
public:
    UIMainFactoryManagerSlotController() : Component(false) {}

    void OnEnter(const std::string& facKey) { _facKey = facKey; }
    void Refresh() { GenerateSlots(_facKey); }
    void GenerateSlots(const std::string& facKey);
    // The lowest slot index with nobody on it in the records; -1 when every slot is taken.
    int GetEmptySlotIdx() const;
    void RecycleSlots();
    void OnExit() { RecycleSlots(); }

    const std::string& facKey() const { return _facKey; }

    platform::WeakRef<platform::Transform> managerSlotHolder;
    float slotSpacing = 220.0f;  // between the slots' centres, the row centred on the holder
    std::vector<platform::WeakRef<UISlotManagerFactory>> slots;

private:
    std::string _facKey;
};

}  // namespace UI
