#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace UI {

class UISlotManagerRushBase;

// One gold-rush seat of the seat row. Its layout binds a look to each state; the seat enters them all and shows
// the one that fits the records.
class UISlotManagerRushSlot : public UISlot {
public:
    // Purchase: not owned. Empty: owned, nobody on it. Set: owned, with its manager.
    enum class State { Purchase = 0, Empty = 1, Set = 2 };
    template <class T>
    using DicRushState = std::map<State, platform::WeakRef<T>>;

    // manKey: the seat's manager, empty for nobody or a seat not owned.
    void OnEnter(int slotIndex, const std::string& manKey, std::function<void()> onRefresh);
    void Refresh();
    State GetState() const;
    int GetSlotIdx() const { return _slotIndex; }
    void OnExit() override;

    DicRushState<UISlotManagerRushBase> slots;

private:
    int _slotIndex = 0;
    std::string _manKey;
};

}  // namespace UI
