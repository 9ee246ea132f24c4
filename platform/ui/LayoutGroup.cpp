/*
 * Runs the layout pass that concrete layout kinds share: it counts the active children, then calls
 * the kind's Arrange, which can use ActiveChild and PlaceAt to position them. LateUpdate compares
 * the current count with the one from the last pass and starts a new pass when they differ.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform* LayoutGroup::rect() const { return dynamic_cast<RectTransform*>(transform()); }

size_t LayoutGroup::ActiveChildCount() const {
    size_t count = 0;
    const Transform* own = transform();
    for (size_t i = 0; i < own->childCount(); ++i) {
        const Transform* child = own->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (placesPlainChildren_ || dynamic_cast<const RectTransform*>(child) != nullptr) ++count;
    }
    return count;
}

RectTransform* LayoutGroup::ActiveChild(size_t index) const {
    const Transform* own = transform();
    for (size_t i = 0; i < own->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(own->GetChild(i));
        if (child == nullptr || !child->gameObject()->activeSelf()) continue;
        // The index counts down over matching children only, so inactive and plain ones take up no
        // index.
        if (index-- == 0) return child;
    }
    return nullptr;
}

void LayoutGroup::PlaceAt(RectTransform& child, Vector2 topLeftOffset) {
    child.anchorMin(Vector2(0.0f, 1.0f));
    child.anchorMax(Vector2(0.0f, 1.0f));
    const Vector2 size = child.rect().size();
    const Vector2 pivot = child.pivot();
    // Canvas y points up, so the downward offset is negated: a 100 x 40 child with pivot (0.5,
    // 0.5) at offset (10, 20) gets (60, -40).
    child.anchoredPosition(
        Vector2(topLeftOffset.x + pivot.x * size.x, -(topLeftOffset.y + (1.0f - pivot.y) * size.y)));
}

void LayoutGroup::SetLayout() {
    // A child's or the fitter's size change lays this group out again; one pass at a time is enough.
    if (arranging_ || rect() == nullptr) return;
    arranging_ = true;
    lastCount_ = ActiveChildCount();
    Arrange();
    arranging_ = false;
}

void LayoutGroup::LateUpdate() {
    if (ActiveChildCount() != lastCount_) SetLayout();
}

}  // namespace platform
