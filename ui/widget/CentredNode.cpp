/*
 * Builds a rectangle object pinned to the middle of its parent, and returns it for the caller to
 * fill.
 */
#include "ui/widget/CentredNode.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace UI {

platform::GameObject* CentredNode::Create(const std::string& name, platform::Transform* parent,
                                          platform::Vector2 offset, platform::Vector2 size) {
    platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>(name, parent);
    auto* rt = static_cast<platform::RectTransform*>(object->transform());
    rt->anchorMin({0.5f, 0.5f});
    // Both anchors meet at one point, so sizeDelta is the full size and does not stretch with the
    // parent.
    rt->anchorMax({0.5f, 0.5f});
    rt->sizeDelta(size);
    rt->anchoredPosition(offset);
    return object;
}

}  // namespace UI
