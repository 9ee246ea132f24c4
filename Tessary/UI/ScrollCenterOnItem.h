#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class RectTransform;
class ScrollRect;
}  // namespace platform

// Scrolls a scroll view so that an item sits in the middle (or at the top left) of the viewport, at once or with a
// timed motion. An axis on which content and scroll view are the same size is left where it is.
class ScrollCenterOnItem : public platform::Component {
public:
    using Callback = std::function<void()>;

    ScrollCenterOnItem() : platform::Component(false) {}

    bool Snap = false;
    platform::WeakRef<platform::ScrollRect> scrollRect;

    // Takes the scroll view's rectangles (the scroll view on this object when none is set).
    void Bind();

    float verticalNormalizedPos() const;
    void verticalNormalizedPos(float value);
    void ScrollTo(float verticalNormalizedPos, float duration, Callback onEnd = {});
    void ScrollToTop(float duration, Callback onEnd = {}) { ScrollTo(1.0f, duration, std::move(onEnd)); }
    void ScrollToBottom(float duration, Callback onEnd = {}) { ScrollTo(0.0f, duration, std::move(onEnd)); }

    static platform::Vector3 GetWidgetWorldPoint(const platform::RectTransform* target);
    static platform::Vector3 GetWidgetWorldPoint_LT(const platform::RectTransform* target);
    static platform::Vector3 GetWorldPointInWidget(const platform::RectTransform* target,
                                                   const platform::Vector3& worldPoint);
    platform::Vector3 GetItemCenterPosInScroll(const platform::RectTransform* target) const;
    float CalcItemNormalizedPos(const platform::RectTransform* target) const;
    void CenterOnItem(const platform::RectTransform* target, float duration, Callback onEnd = {});
    void CenterOnItemDelayed(const platform::RectTransform* target, float duration, Callback onEnd = {});
    void TopOnItem(const platform::RectTransform* target, float duration, Callback onEnd = {});

protected:
    void Awake() override { Bind(); }

private:
    void MoveTo(platform::Vector2 goal, bool jump, float duration, Callback onEnd);
    platform::Vector2 Shift(const platform::Vector3& item, const platform::Vector3& view) const;
    platform::Routine Delayed(platform::WeakRef<platform::RectTransform> target, float duration, Callback onEnd);

    platform::WeakRef<platform::RectTransform> _rtViewport;
    platform::WeakRef<platform::RectTransform> _rtScrollRect;
    platform::WeakRef<platform::RectTransform> _rtContent;
};
