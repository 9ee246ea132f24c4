#pragma once

#include <vector>

#include "Tessary/UI/SortingLayerBase.h"

namespace platform {
class Renderer;
}

// Sorts every renderer on its object and below, as collected.
class SortingLayerRenderers : public SortingLayerBase {
public:
    std::vector<platform::WeakRef<platform::Renderer>> renderers;

    void CollectComponents() override;
    void RefreshComponents() override;
};
