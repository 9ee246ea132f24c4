/*
 * Tints the progress image with one of two configured colours, and leaves it alone when the image
 * or the colour configuration is absent.
 */
#include "ui/events/UISlotMileStoneProgress.h"

#include "platform/ui/Image.h"
#include "ui/ColorConfig.h"

void UISlotMileStoneProgress::SetColor(bool complete) {
    const ColorConfig* colors = ColorConfig::Instance();
    platform::Image* image = imgProgress.get();
    if (colors == nullptr || image == nullptr) return;
    image->color(complete ? colors->eventMilstoneComplete : colors->eventMilstoneNonComplete);
}
