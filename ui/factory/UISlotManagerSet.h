#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/factory/UISlotManagerFactoryBase.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {

class UIText;
class UIButtonPayment;

// A slot with its manager: portrait, frame, type and level; a tap opens the manager, the other button takes it off.
class UISlotManagerSet : public UISlotManagerFactoryBase {
public:
    void Refresh() override;
    void OnBtnSlot();
    void OnBtnUnPlacement();

    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrame;
    platform::WeakRef<platform::Image> imgType;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<UIText> txtLv;
};

}  // namespace UI
