#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace platform
class UISlotEventRank;

// The ranking's brackets in a column inside a scrolling content, spaced and padded as the column's layout group
// says; it snaps the content so that a bracket row comes to the top.
class UITabEventInfoRankScroller : public platform::Component {
public:
    UITabEventInfoRankScroller() : Component(false) {}

    std::vector<platform::WeakRef<UISlotEventRank>> slots;
    platform::WeakRef<platform::RectTransform> rectScrollView;
    platform::WeakRef<platform::VerticalLayoutGroup> layoutGroup;
    platform::WeakRef<platform::RectTransform> contents;

    // One row per rank-reward key, in order, under the contents.
    void Generate(const std::vector<std::string>& rankRewardKeys);
    void OnRefresh(int myRank);
    // Every row back to the row pool.
    void Recycle();
    // The content's position that brings the row to the top; 0 leaves the content where it is.
    void SnapTo(int index);

private:
    // Rows one under the other at their own heights, and the content sized to hold them.
    void Arrange();
    float Spacing() const;
};
