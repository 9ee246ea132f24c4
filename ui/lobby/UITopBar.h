#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/TopBarType.h"

namespace platform {
class Canvas;
}

// One counter's frame on the top bar. A raised frame sorts over the popups ("UI_1"), a lowered one under them
// ("UI_0"); every raise is paired with a lower, so it stays raised until the last request lowers it.
class UITopBar : public platform::Component {
public:
    static constexpr const char* LAYER_LOWERED = "UI_0";
    static constexpr const char* LAYER_RAISED = "UI_1";

    UITopBar() : Component(false) {}

    // Tapping a counter shows the player's profile.
    void OnBtnClick();
    // One raise or lower of this frame. A lower with nothing raised is a caller's slip: it is reported and the
    // count stays at 0, so the next raise still shows.
    void ToggleHighLight(bool isOn);

    platform::WeakRef<platform::Canvas> canvasSorter;
    int highLightRefCount = 0;
};

// The bar's frames by the counter bit each shows, in the order the scene lists them.
using TopBars = std::vector<std::pair<TopBarType, platform::WeakRef<UITopBar>>>;

// Whether every bit of `key` is in `mask`.
inline bool TopBarHas(TopBarType mask, TopBarType key) {
    const auto k = static_cast<int32_t>(key);
    return (k & static_cast<int32_t>(mask)) == k;
}
