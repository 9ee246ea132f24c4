#pragma once

#include <algorithm>

#include "platform/ui/Graphic.h"

namespace platform {

class Material;
class Sprite;

// A UI picture: a sprite tinted by the colour. A filled image shows only fillAmount of itself (a gauge).
class Image : public Graphic {
public:
    static constexpr bool COPYABLE = true;
    enum class Type { Simple, Sliced, Tiled, Filled };
    // The shader of a material that draws the image desaturated.
    static constexpr const char* GRAYSCALE_SHADER = "UI/Grayscale";
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const Sprite* sprite() const { return sprite_; }
    void sprite(const Sprite* value) { sprite_ = value; }
    Type type() const { return type_; }
    void type(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod value) { fillMethod_ = value; }
    // Kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }
    // Drawn with the material's shader; none draws the sprite plainly.
    const Material* material() const { return material_; }
    void material(const Material* value) { material_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool value) { preserveAspect_ = value; }
    // The rectangle takes the sprite's pixel size (its manifest entry's); nothing without a sprite.
    void SetNativeSize();

private:
    const Sprite* sprite_ = nullptr;
    const Material* material_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace platform
