#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Rect.h"

namespace platform {
class RectTransform;
}

namespace UI {

// Fits a panel into the device's safe area once, as it starts: its anchors move 80 % of the way from each screen
// edge to the safe area's edge, never closer to an edge than the margin.
class SetCanvasBounds : public platform::Component {
public:
    static constexpr float ADJUST_LEFT = 0.8f;
    static constexpr float ADJUST_RIGHT = 0.8f;
    static constexpr float ADJUST_TOP = 0.8f;
    static constexpr float ADJUST_BOTTOM = 0.8f;

    platform::WeakRef<platform::RectTransform> panel;
    platform::Vector2 minAnchorMargin{0.0f, 0.0f};

    void Refresh();
    static void CalcRectToAnchor(const platform::Rect& area, platform::Vector2& anchorMin, platform::Vector2& anchorMax);
    // The template builders' default: its own rectangle, fitted at once.
    void Reset();

protected:
    void Start() override;
};

}  // namespace UI
