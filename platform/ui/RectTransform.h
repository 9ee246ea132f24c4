#pragma once

#include <array>
#include <functional>

#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Rect.h"

namespace platform {

// The placement of a UI element: a rectangle tied to its parent's rectangle by anchors. Made with
// GameObject::CreateWith<RectTransform>(name, parent).
//   anchorMin, anchorMax   corners of the anchor area, as fractions of the parent's rectangle
//   sizeDelta              the rectangle's size minus the anchor area's size
//   pivot                  the point (fractions of the own rectangle) the element stands and turns on
//   anchoredPosition       the pivot's place relative to the anchor reference point (the point of the anchor area
//                          at the pivot's fractions)
// The local position (x, y) is the one stored value of the place: moving the transform moves the element, and
// anchoredPosition is read from it. Changing anchors, pivot or size keeps the anchored positions of the element
// and of the rect transforms below it, so that children anchored to an edge follow it. A rect transform whose
// parent is not one stands in the logical screen (platform::Screen), centred on its parent's origin.
class RectTransform : public Transform {
public:
    static constexpr bool COPYABLE = true;
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 value);
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 value);
    // Offsets of the rectangle's lower-left and upper-right corners from the anchor area's corners.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in local and world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle in its local space, or the screen's when the parent is not a rect transform.
    Rect parentRect() const;

private:
    // Runs a change of the layout, keeping the anchored positions of this element and the rect transforms below.
    void Relayout(const std::function<void()>& change);
    Vector2 AnchorReference() const;

    Vector2 anchorMin_ = {0.5f, 0.5f};
    Vector2 anchorMax_ = {0.5f, 0.5f};
    Vector2 pivot_ = {0.5f, 0.5f};
    Vector2 sizeDelta_ = {100.0f, 100.0f};
};

}  // namespace platform
