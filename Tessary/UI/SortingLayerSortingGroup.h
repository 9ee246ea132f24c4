#pragma once

#include "Tessary/UI/SortingLayerBase.h"

namespace platform {
class SortingGroup;
}

// Sorts the sorting group on its own object.
class SortingLayerSortingGroup : public SortingLayerBase {
public:
    platform::WeakRef<platform::SortingGroup> sortingGroup;

    void SetMandatory() override;
    void RefreshComponents() override;
};
