/*
 * Provides a grayscale sprite material, built on the first call and shared afterwards.
 */
#include "ui/UIMaterials.h"

#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace UI {

const platform::Material* UIMaterials::GrayScaledSprite() {
    static const platform::Material material = [] {
        platform::Material m(GRAY_SCALED_SPRITE);
        m.shader(platform::Image::GRAYSCALE_SHADER);
        return m;
    }();
    // The pointer refers to static storage, so callers must not delete it.
    return &material;
}

}  // namespace UI
