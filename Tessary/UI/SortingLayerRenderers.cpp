#include "Tessary/UI/SortingLayerRenderers.h"

#include "Tessary/UI/SortingLayerEx.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

void SortingLayerRenderers::CollectComponents() {
    renderers.clear();
    for (platform::Renderer* r : GetComponentsInChildren<platform::Renderer>(true)) renderers.emplace_back(r);
}

void SortingLayerRenderers::RefreshComponents() {
    for (const auto& r : renderers) SortingLayerEx::SetSortingVal(r.get(), _sortingLayerName, sortingOrder());
}
