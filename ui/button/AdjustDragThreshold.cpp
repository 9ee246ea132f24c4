/*
 * Converts a dpi value into a drag threshold in whole pixels, at Awake or on a direct call to
 * UpdatePixelDrag.
 */
#include "ui/button/AdjustDragThreshold.h"

#include <cmath>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/EventSystem.h"

void AdjustDragThreshold::Awake() {
    if (runOnAwake) UpdatePixelDrag(platform::Screen::dpi());
}

void AdjustDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        LogEx::W(Log::to,
                 "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the "
                 "script");
        return;
    }
    // Whole pixels; nearbyint takes halves to the even neighbour (4.5 gives 4).
    const float pixels = std::nearbyint(screenDpi / referenceDPI * referencePixelDrag);
    // The threshold is set statically; the eventSystem reference only decides whether this line is
    // reached. At 320 dpi the result is 320 / 100 * 5 = 16 pixels.
    platform::EventSystem::dragThreshold(pixels);
}

void AdjustDragThreshold::Reset() {
    if (!eventSystem) eventSystem = gameObject();
}
