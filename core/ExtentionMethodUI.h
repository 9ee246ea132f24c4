#pragma once

#include <memory>

#include "platform/render/Color.h"

namespace platform {
class Button;
class Material;
class Sprite;
class SpriteRenderer;
class Texture2D;
}  // namespace platform

// The colour and picture operations of ExtentionMethod (see ExtentionMethod.h for the collections).
namespace ExtentionMethod {

// One colour of the button's colour block replaced; the other colours, the multiplier and the fade kept.
void SetNormalColor(platform::Button* button, const platform::Color& col);
void SetHighlightedColor(platform::Button* button, const platform::Color& col);
void SetPressedColor(platform::Button* button, const platform::Color& col);
void SetSelectedColor(platform::Button* button, const platform::Color& col);
void SetDisabledColor(platform::Button* button, const platform::Color& col);
// The alpha of the sprite renderer's colour, or of the material's main colour, replaced.
void SetAlpha(platform::SpriteRenderer* sprite, float alpha);
void SetAlpha(platform::Material* material, float alpha);
// The sprite's texture itself (shared, not owned) when the sprite is as wide as it; otherwise a new texture of the
// sprite's area, its pixels copied and applied. Null for a sprite without a texture.
std::shared_ptr<platform::Texture2D> TextureFromSprite(const platform::Sprite* sprite);

}  // namespace ExtentionMethod
