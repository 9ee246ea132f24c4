#pragma once

namespace platform {
class Material;
}

namespace UI {

// The UI's shared materials.
struct UIMaterials {
    static constexpr const char* GRAY_SCALED_SPRITE = "UI/Materials/GrayscaledSprite";
    // Draws a sprite desaturated.
    static const platform::Material* GrayScaledSprite();
};

}  // namespace UI
