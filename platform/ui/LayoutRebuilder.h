#pragma once

namespace platform {

class RectTransform;

// Lays out a UI subtree at once: the layout groups and size fitters below the rectangle first, then its own, so a
// parent reads its children's final sizes.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace platform
