/*
 * Derives a grid's column count and cell size from its rectangle and child count. Awake runs
 * ReSize once, so children added later need another call.
 */
#include "ui/widget/FlexibleGridLayout.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void FlexibleGridLayout::Bind() {
    // References that are already set are kept; only empty ones are looked up.
    if (!layout) layout = GetComponent<platform::GridLayoutGroup>();
    if (!rt) rt = dynamic_cast<platform::RectTransform*>(transform());
}

void FlexibleGridLayout::ReSize() {
    Bind();
    platform::GridLayoutGroup* grid = layout.get();
    const platform::RectTransform* rect = rt.get();
    if (grid == nullptr || rect == nullptr) return;
    const float w = rect->rect().width;
    const float h = rect->rect().height;
    // Short side over long side, so at most 1. A 600 by 300 rectangle with 6 children gives 0.5,
    // hence n = 3 and cells of 200 by 100.
    const float ratio = w > h ? h / w : w / h;
    const int n = static_cast<int>(std::floor(ratio * static_cast<float>(transform()->childCount())));
    // No children (or too few for one column) would divide by zero; the authored grid stays.
    if (n <= 0) return;
    grid->constraintCount = n;
    grid->cellSize = platform::Vector2(std::floor(w / static_cast<float>(n)), std::floor(h / static_cast<float>(n)));
    grid->SetLayout();
}

}  // namespace UI
