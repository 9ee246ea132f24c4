#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/physics2d/Bounds.h"
#include "platform/render/Material.h"

namespace platform {

// Something the backend draws for a scene object. The component's enabled flag is the renderer's: a disabled
// renderer is not drawn. Order on screen: sorting layer, then order in layer, then the material's queue. Each
// renderer has its own material, so changing one never changes another.
class Renderer : public Component {
public:
    static constexpr bool COPYABLE = true;

    Renderer() : Component(false) {}
    Renderer(const Renderer&) = default;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }

    Material& material() { return material_; }
    const Material& material() const { return material_; }

    // Drawn this frame: enabled, on an object active in the hierarchy.
    bool isVisible() const { return isActiveAndEnabled(); }

    // The axis-aligned world box the renderer covers.
    virtual Bounds bounds() const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    Material material_;
};

}  // namespace platform
