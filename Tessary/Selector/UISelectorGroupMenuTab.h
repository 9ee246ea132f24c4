#pragma once

#include "Tessary/Selector/UISelectorGroup.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace Tessary::UI {

// A menu-tab row: the tabs side by side across the row, each unselected one minAnchorXRate of an even share, the
// selected one the rest, with a highlight filling the selected column.
class UISelectorGroupMenuTab : public UISelectorGroup {
public:
    static constexpr float MOVE_DURATION = 0.2f;

    float minAnchorXRate = 1.0f;
    float lastAnchorX = 0.0f;
    platform::WeakRef<platform::RectTransform> rtForgroundImage;

    using UISelectorGroup::OnSelect;
    void OnSelect(IUISelector* member) override { OnSelect(member, true); }
    void OnSelectForce(IUISelector* member) { OnSelect(member, false); }
    void OnSelect(IUISelector* member, bool isAnimation);
    void OnResize(IUISelector* member, bool isAnimation);
};

}  // namespace Tessary::UI
