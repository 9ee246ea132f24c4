#include "Tessary/Selector/UISelectorGroupMenuTab.h"

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace Tessary::UI {

void UISelectorGroupMenuTab::OnSelect(IUISelector* member, bool isAnimation) {
    selector = member;
    lastAnchorX = 0.0f;
    for (IUISelector* m : selectorList) {
        OnResize(m, isAnimation);
        if (auto* tab = dynamic_cast<IUISelectorRectTransform*>(m))
            tab->OnSelectChange(m == member, isAnimation);
        else
            m->OnSelectChange(m == member);
    }
    if (onSelect) onSelect(member);
}

void UISelectorGroupMenuTab::OnResize(IUISelector* member, bool isAnimation) {
    auto* tab = dynamic_cast<IUISelectorRectTransform*>(member);
    if (tab == nullptr) return;
    const float n = static_cast<float>(selectorList.size());
    const bool selected = member == selector;
    float w = (1.0f / n) * minAnchorXRate;
    if (selected) w = 1.0f - w * (n - 1.0f);
    const float left = lastAnchorX;
    const float right = left + w;
    const platform::Vector2 min(left, 0.0f);
    const platform::Vector2 max(right, 1.0f);
    platform::RectTransform* rect = tab->rectTransform();
    platform::RectTransform* highlight = selected ? rtForgroundImage.get() : nullptr;
    if (isAnimation) {
        platform::TweenShortcuts::AnchorMin(rect, min, MOVE_DURATION);
        platform::TweenShortcuts::AnchorMax(rect, max, MOVE_DURATION);
        if (highlight != nullptr) {
            // The highlight keeps no offsets of its own, so it fills the column exactly at every step.
            platform::WeakRef<platform::RectTransform> h = highlight;
            auto fill = [h] {
                if (!h) return;
                h->offsetMin(platform::Vector2(0.0f, 0.0f));
                h->offsetMax(platform::Vector2(0.0f, 0.0f));
            };
            platform::TweenShortcuts::AnchorMin(highlight, min, MOVE_DURATION).OnUpdate(fill);
            platform::TweenShortcuts::AnchorMax(highlight, max, MOVE_DURATION).OnUpdate(fill);
        }
    } else {
        if (highlight != nullptr) {
            highlight->anchorMin(min);
            highlight->anchorMax(max);
        }
        if (rect != nullptr) {
            rect->anchorMin(min);
            rect->anchorMax(max);
        }
    }
    lastAnchorX = right;
}

}  // namespace Tessary::UI
