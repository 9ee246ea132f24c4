#pragma once

#include <map>
#include <string>

#include "kinds/WorldType.h"
#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace UI {

class UISlotManagerFactoryBase;

// One manager slot of a factory in the slot row. Its layout binds a look to each state; the slot enters them all
// and shows the one that fits the records.
class UISlotManagerFactory : public UISlot {
public:
    // Empty: bought, nobody on it. Purchase: the next slot, for sale at the world's level. Unlock: the next slot,
    // its world level not reached. Impossible: past the next slot, or one without a price.
    enum class State { Empty = 0, Set = 1, Purchase = 2, Unlock = 3, Impossible = 4 };
    template <class T>
    using DicFactoryState = std::map<State, platform::WeakRef<T>>;

    void OnEnter(int slotIndex, const std::string& facKey, WorldType wType, std::function<void()> onRefresh);
    void Refresh();
    State GetState() const;
    bool IsEmptySlot() const;
    void OnExit() override;

    int slotIndex() const { return _slotIndex; }
    const std::string& facKey() const { return _facKey; }

    DicFactoryState<UISlotManagerFactoryBase> slots;

private:
    int _slotIndex = 0;
    std::string _facKey;
};

}  // namespace UI
