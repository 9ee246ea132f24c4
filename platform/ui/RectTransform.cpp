/*
 * Computes rectangles, anchored positions and corners on demand from the anchors, pivot, size and
 * parent rectangle, following the parents up to the screen. The setters for anchors, pivot and
 * size go through Relayout, which saves the anchored positions of the subtree, applies the change
 * and writes them back. The offset setters build on the size and position setters.
 */
#include "platform/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

Rect RectTransform::parentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The origin is the centre: an 800 x 600 screen gives (-400, -300, 800, 600).
    return {-w * 0.5f, -h * 0.5f, w, h};
}

Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    // With stretched anchors (0 to 1) the size delta is a margin: a parent 800 wide and a delta of
    // -20 give a width of 780, and x is -390 at pivot 0.5.
    const Vector2 size(pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = parentRect();
    // Anchors at 0.2 and 0.6 with pivot 0.5 give the fraction 0.4.
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * fx, pr.y + pr.height * fy};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::anchoredPosition(Vector2 value) {
    const Vector2 p = AnchorReference() + value;
    localPosition(Vector3(p.x, p.y, localPosition().z));
}

void RectTransform::Relayout(const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    Walk([&](Transform& t) {
        auto* rt = dynamic_cast<RectTransform*>(&t);
        if (!rt) return false;  // a plain transform cuts the rectangle chain
        // Must be read before the change, because the value is derived from the current anchors,
        // pivot and parent rectangle.
        kept.emplace_back(rt, rt->anchoredPosition());
        return true;
    });
    change();
    // Parents first (the walk's order), so each child reads its parent's new rectangle.
    for (auto& [rt, position] : kept) rt->anchoredPosition(position);
    // A layout on this rectangle follows its new size at once.
    if (auto* group = GetComponent<LayoutGroup>()) group->SetLayout();
}

void RectTransform::anchorMin(Vector2 value) {
    Relayout([&] { anchorMin_ = value; });
}
void RectTransform::anchorMax(Vector2 value) {
    Relayout([&] { anchorMax_ = value; });
}
void RectTransform::pivot(Vector2 value) {
    Relayout([&] { pivot_ = value; });
}
void RectTransform::sizeDelta(Vector2 value) {
    Relayout([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::offsetMin(Vector2 value) {
    const Vector2 delta = value - offsetMin();
    const Vector2 size = sizeDelta_ - delta;
    // The upper-right corner stays put: with size 100, pivot 0.5 and position 0, moving the offset
    // from -50 to -70 gives size 120 and position -10, so the other edge is still at 50.
    const Vector2 position = anchoredPosition() + Vector2::Scale(delta, Vector2::one() - pivot_);
    sizeDelta(size);
    anchoredPosition(position);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::offsetMax(Vector2 value) {
    const Vector2 delta = value - offsetMax();
    const Vector2 size = sizeDelta_ + delta;
    const Vector2 position = anchoredPosition() + Vector2::Scale(delta, pivot_);
    // Size and position were both worked out from the old state above; setting the size first lets
    // the position setter have the last word.
    sizeDelta(size);
    anchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = TransformPoint(c);
    return corners;
}

}  // namespace platform
