#pragma once

#include "world/Rush.h"

namespace UI {

// The rush building's seat markers, taken from the HUD pool.
class RushSlotMarkers : public IRushSlotMarkers {
public:
    std::shared_ptr<IHUDSlot> Generate(platform::Transform* followTarget, const std::string& rushKey, int slotIndex,
                                       UnitModel* rushModel, const platform::Transform* lookAt) override;
};

}  // namespace UI
