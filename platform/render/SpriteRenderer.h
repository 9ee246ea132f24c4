#pragma once

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

// Draws a sprite at its object's placement, tinted by a colour. The sprite belongs to the asset store.
class SpriteRenderer : public Renderer {
public:
    static constexpr bool COPYABLE = true;

    const Sprite* sprite() const { return sprite_; }
    void sprite(const Sprite* value) { sprite_ = value; }
    const Color& color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    bool flipX() const { return flipX_; }
    void flipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void flipY(bool value) { flipY_ = value; }

    // The sprite's rectangle in world units around its pivot, scaled and placed by the transform.
    Bounds bounds() const override;

private:
    const Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace platform
