#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

// One pass level's cell in the milestone's progress row, coloured once the level is reached.
class UISlotMileStoneProgress : public UI::UISlot {
public:
    platform::WeakRef<platform::Image> imgProgress;
    platform::WeakRef<platform::RectTransform> rect;

    void SetColor(bool complete);
    void SetCompleteColor() { SetColor(true); }
};
