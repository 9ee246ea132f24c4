#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/rush/UISlotManagerRushBase.h"

namespace UI {

class SpriteToggler;

// An owned seat with nobody on it; a package seat keeps its package look.
class UISlotManagerRushEmpty : public UISlotManagerRushBase {
public:
    void Refresh() override;

    platform::WeakRef<SpriteToggler> toggler;
};

}  // namespace UI
