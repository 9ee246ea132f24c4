#pragma once

#include "Tessary/UI/SortingLayerBase.h"

namespace platform {
class Renderer;
}

// Sorts the renderer on its own object.
class SortingLayerRenderer : public SortingLayerBase {
public:
    platform::WeakRef<platform::Renderer> render;

    void SetMandatory() override;
    void RefreshComponents() override;
};
