#include "Tessary/UI/SortingLayerRenderer.h"

#include "Tessary/UI/SortingLayerEx.h"
#include "platform/render/Renderer.h"

void SortingLayerRenderer::SetMandatory() {
    SortingLayerBase::SetMandatory();
    render = GetComponent<platform::Renderer>();
}

void SortingLayerRenderer::RefreshComponents() {
    SortingLayerEx::SetSortingVal(render.get(), _sortingLayerName, sortingOrder());
}
