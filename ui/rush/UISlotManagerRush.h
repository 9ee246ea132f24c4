#pragma once

#include "ui/factory/UISlotManager.h"

namespace UI {

// The manager card of the gold rush's screens: its placed mark shows a seat in the gold rush, not a factory slot.
class UISlotManagerRush : public UISlotManager {
public:
    bool IsPlaceMan() const override;
};

}  // namespace UI
