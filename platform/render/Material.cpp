/*
 * Keeps texture properties in a list searched by id. Getters go through Find and fall back to
 * defaults, while setters go through Slot, which adds a missing entry, so reading a property never
 * creates one.
 */
#include "platform/render/Material.h"

#include "platform/render/Animator.h"

namespace platform {

int Material::PropertyToID(std::string_view name) { return Animator::StringToHash(name); }

const Material::TextureSlot* Material::Find(int id) const {
    for (const TextureSlot& slot : textures_) {
        if (slot.id == id) return &slot;
    }
    return nullptr;
}

// The reference holds only until another slot is added, since growing the vector may move its
// elements; the setters use it at once.
Material::TextureSlot& Material::Slot(int id) {
    for (TextureSlot& slot : textures_) {
        if (slot.id == id) return slot;
    }
    // Scale starts at one so that setting just a texture or offset leaves the scale at its unset
    // default.
    textures_.push_back({id, nullptr, {}, Vector2::one()});
    return textures_.back();
}

Texture2D* Material::GetTexture(int id) const {
    const TextureSlot* slot = Find(id);
    return slot ? slot->texture : nullptr;
}
void Material::SetTexture(int id, Texture2D* texture) { Slot(id).texture = texture; }

Vector2 Material::GetTextureOffset(int id) const {
    const TextureSlot* slot = Find(id);
    return slot ? slot->offset : Vector2();
}
void Material::SetTextureOffset(int id, Vector2 offset) { Slot(id).offset = offset; }

Vector2 Material::GetTextureScale(int id) const {
    const TextureSlot* slot = Find(id);
    return slot ? slot->scale : Vector2::one();
}
void Material::SetTextureScale(int id, Vector2 scale) { Slot(id).scale = scale; }

}  // namespace platform
