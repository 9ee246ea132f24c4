#include "Tessary/UI/SortingLayerSortingGroup.h"

#include "platform/render/SortingGroup.h"

void SortingLayerSortingGroup::SetMandatory() {
    SortingLayerBase::SetMandatory();
    sortingGroup = GetComponent<platform::SortingGroup>();
}

void SortingLayerSortingGroup::RefreshComponents() {
    if (!sortingGroup) return;
    sortingGroup->sortingLayerName(_sortingLayerName);
    sortingGroup->sortingOrder(sortingOrder());
}
