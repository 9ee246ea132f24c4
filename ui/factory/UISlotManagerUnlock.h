#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/factory/UISlotManagerFactoryBase.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {

class UIText;
class UIButtonPayment;

// The next slot while the world is too low to sell it: the world level that unlocks it.
class UISlotManagerUnlock : public UISlotManagerFactoryBase {
public:
    void Refresh() override;

    platform::WeakRef<platform::Image> iconType;
    platform::WeakRef<UIText> txtUnlockWorld;
};

}  // namespace UI
