#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/rush/UISlotManagerRushBase.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {

class UIText;

// An owned seat with its manager: portrait in the grade's frame, type and level, and the take-out button.
class UISlotManagerRushSet : public UISlotManagerRushBase {
public:
    void Refresh() override;
    // A tap on the portrait does nothing here.
    void OnBtnSlot() {}
    // Empties the seat (it stays owned); the building and the open screens follow "RemoveRushManager".
    void OnBtnUnPlacement();

    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrame;
    platform::WeakRef<platform::Image> imgType;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<UIText> txtLv;
};

}  // namespace UI
