#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "ui/widget/ManagerSlotFigures.h"

namespace UI {

// One look of a gold-rush seat in the seat row (for sale, empty, taken). The seat enters every look and shows the
// one its state names.
class UISlotManagerRushBase : public platform::Component {
public:
    // Which seat, with the manager on it when it was entered.
    struct Data {
        // The same figures as a manager's display values, for the seated manager.
        using ManData = ManagerSlotFigures;

        int slotIndex = 0;
        ManData manData;

        static Data New(int slotIndex, const std::string& manKey);
    };

    virtual void OnEnter(int slotIndex, const std::string& manKey, std::function<void()> onRefresh);
    virtual void OnExit();
    virtual void Refresh() {}

    const Data& data() const { return _data; }
    // Seats 0 and 1 come with the rush-manager package.
    bool IsPackage() const;

protected:
    UISlotManagerRushBase() : Component(false) {}

    Data _data;
    std::function<void()> onRefresh;
};

}  // namespace UI
