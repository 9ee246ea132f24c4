/*
 * Rebuilds a subtree by recursion, children before parent, with the layout group of each rectangle
 * run before its size fitter.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // Also ends the recursion at a child that is not a rect transform.
    if (root == nullptr) return;
    for (size_t i = 0; i < root->childCount(); ++i) {
        ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(root->GetChild(i)));
    }
    if (auto* group = root->GetComponent<LayoutGroup>()) group->SetLayout();
    if (auto* fitter = root->GetComponent<ContentSizeFitter>()) fitter->SetLayout();
}

}  // namespace platform
