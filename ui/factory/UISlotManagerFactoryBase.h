#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "ui/widget/ManagerSlotFigures.h"

namespace UI {

// One look of a factory's manager slot (empty, placed, for sale, locked, out of reach). The slot enters every look
// and shows the one its state names.
class UISlotManagerFactoryBase : public platform::Component {
public:
    // Which slot of which factory, with the placed manager read from the records at every read.
    struct Data {
        // The same figures as a manager's display values, for the placed manager.
        using ManData = ManagerSlotFigures;

        int slotIndex = 0;
        std::string facKey;
        ManData manData;

        static Data New(int slotIndex, const std::string& facKey);
        std::optional<std::string> manKey() const;
    };

    virtual void OnEnter(int slotIndex, const std::string& facKey, std::function<void()> onRefresh);
    virtual void OnExit();
    virtual void Refresh();

    const Data& data() const { return _data; }

protected:
    UISlotManagerFactoryBase() : Component(false) {}

    Data _data;
    std::function<void()> onRefresh;
};

}  // namespace UI
