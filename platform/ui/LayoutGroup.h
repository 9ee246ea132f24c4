#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace platform {

class RectTransform;

// Space kept free inside a layout's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active rect-transform children of its object, in sibling order, from the rectangle's top-left corner
// inward of the padding. It lays out when it is enabled, when its rectangle changes, when the number of its
// active children changes (checked late in each frame, without allocating), and on a forced rebuild
// (LayoutRebuilder). Children are anchored at the top-left corner; kinds say where each goes and how big it is.
class LayoutGroup : public Component {
public:
    RectOffset padding;

    // Places the children now.
    void SetLayout();
    // The size its children and padding need.
    virtual Vector2 preferredSize() const = 0;

protected:
    LayoutGroup() = default;
    void OnEnable() override { SetLayout(); }
    void LateUpdate() override;

    // Places the children; `place(child, index, topLeft)` puts one at that offset from the top-left corner
    // (x rightwards, y downwards).
    virtual void Arrange() = 0;

    RectTransform* rect() const;
    // The active children it places: rect-transform ones, and plain ones too when the kind places them.
    size_t ActiveChildCount() const;
    // The index-th active rect-transform child, or null.
    RectTransform* ActiveChild(size_t index) const;
    // Anchors the child at the top-left corner and puts its own top-left corner at that offset.
    static void PlaceAt(RectTransform& child, Vector2 topLeftOffset);

    // Whether the kind also places active children without a rectangle (by their origin).
    bool placesPlainChildren_ = false;

private:
    size_t lastCount_ = SIZE_MAX;
    bool arranging_ = false;
};

}  // namespace platform
