#include "Tessary/UI/SortingLayerEx.h"

#include "platform/render/Renderer.h"

void SortingLayerEx::SetSortingVal(platform::Renderer* renderer, const std::string& sortingLayerName,
                                   int sortingOrder) {
    if (renderer == nullptr) return;
    renderer->sortingLayerName(sortingLayerName);
    renderer->sortingOrder(sortingOrder);
}
