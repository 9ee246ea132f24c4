#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/factory/UISlotManagerFactoryBase.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {

class UIText;
class UIButtonPayment;

// A bought slot with nobody on it: the factory type icon; a tap asks the slot row to refresh.
class UISlotManagerEmpty : public UISlotManagerFactoryBase {
public:
    void Refresh() override;
    void OnBtnSlot();

    platform::WeakRef<platform::Image> iconType;
};

}  // namespace UI
