/*
 * Changes single colours of buttons, sprite renderers and materials, and turns a sprite into a
 * texture. Colour edits work on a copy that is written back whole, because changing the copy alone
 * would have no effect on the object. The texture function returns a shared pointer in both of its
 * cases, but only one of them gives the caller ownership.
 */
#include "core/ExtentionMethodUI.h"

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"

namespace ExtentionMethod {
namespace {

// The member pointer picks which colour to overwrite, so the five button setters share this one
// liveness test and write-back.
void Replace(platform::Button* button, platform::Color platform::ColorBlock::*member, const platform::Color& col) {
    if (!platform::IsAlive(button)) return;
    platform::ColorBlock block = button->colors();
    block.*member = col;
    button->colors(block);
}

}  // namespace

void SetNormalColor(platform::Button* button, const platform::Color& col) {
    Replace(button, &platform::ColorBlock::normalColor, col);
}
void SetHighlightedColor(platform::Button* button, const platform::Color& col) {
    Replace(button, &platform::ColorBlock::highlightedColor, col);
}
void SetPressedColor(platform::Button* button, const platform::Color& col) {
    Replace(button, &platform::ColorBlock::pressedColor, col);
}
void SetSelectedColor(platform::Button* button, const platform::Color& col) {
    Replace(button, &platform::ColorBlock::selectedColor, col);
}
void SetDisabledColor(platform::Button* button, const platform::Color& col) {
    Replace(button, &platform::ColorBlock::disabledColor, col);
}

void SetAlpha(platform::SpriteRenderer* sprite, float alpha) {
    if (!platform::IsAlive(sprite)) return;
    platform::Color c = sprite->color();
    c.a = alpha;
    sprite->color(c);
}

void SetAlpha(platform::Material* material, float alpha) {
    // A plain null test is used here, whereas the renderer overload asks whether its object is
    // alive.
    if (!material) return;
    platform::Color c = material->color();
    c.a = alpha;
    material->color(c);
}

std::shared_ptr<platform::Texture2D> TextureFromSprite(const platform::Sprite* sprite) {
    if (!sprite || !sprite->texture()) return nullptr;
    platform::Texture2D* texture = sprite->texture();
    const platform::Rect& rect = sprite->rect();
    if (rect.width == static_cast<float>(texture->width())) {
        // The empty deleter means this pointer neither frees the texture nor keeps it alive, so it
        // must not be used after the texture's real owner lets go. Pixels written through it
        // change the sprite's own texture.
        return std::shared_ptr<platform::Texture2D>(texture, [](platform::Texture2D*) {});
    }
    // The casts drop fractions, so an area 63.9 wide is copied as 63 pixels.
    const int w = static_cast<int>(rect.width);
    const int h = static_cast<int>(rect.height);
    auto copy = std::make_shared<platform::Texture2D>(sprite->name(), w, h);
    copy->SetPixels(0, 0, w, h, texture->GetPixels(static_cast<int>(rect.x), static_cast<int>(rect.y), w, h));
    copy->Apply();
    return copy;
}

}  // namespace ExtentionMethod
