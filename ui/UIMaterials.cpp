#include "ui/UIMaterials.h"

#include "platform/render/Material.h"

namespace UI {

const platform::Material* UIMaterials::GrayScaledSprite() {
    static const platform::Material material = [] {
        platform::Material m(GRAY_SCALED_SPRITE);
        m.shader(GRAY_SCALED_SPRITE);
        return m;
    }();
    return &material;
}

}  // namespace UI
