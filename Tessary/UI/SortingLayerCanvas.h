#pragma once

#include "Tessary/UI/SortingLayerBase.h"

namespace platform {
class Canvas;
}

// Sorts a canvas: it takes the layer and the effective order, and sorts on its own over the canvases around it.
class SortingLayerCanvas : public SortingLayerBase {
public:
    platform::WeakRef<platform::Canvas> canvas;

    // What the editor's validation does: the canvas on this object (added when missing), set to override sorting.
    void OnValidate();
    void RefreshComponents() override;

protected:
    void Start() override;
};
