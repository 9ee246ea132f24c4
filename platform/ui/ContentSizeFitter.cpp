#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::SetLayout() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    if (own == nullptr || group == nullptr) return;
    const Vector2 wanted = group->preferredSize();
    // The size is the anchor area's plus sizeDelta, so only sizeDelta takes up the difference.
    const Vector2 current = own->rect().size();
    Vector2 delta = own->sizeDelta();
    if (horizontalFit == FitMode::PreferredSize) delta.x += wanted.x - current.x;
    if (verticalFit == FitMode::PreferredSize) delta.y += wanted.y - current.y;
    own->sizeDelta(delta);
}

}  // namespace platform
