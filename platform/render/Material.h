#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/render/Color.h"

namespace platform {

class Texture2D;

// How a renderer is drawn: a main colour, its place in the draw order (lower queues draw first), and textures by
// property ("_MainTex" is the main one), each with an offset and a scale in texture fractions (the texture
// repeats, so a growing offset scrolls it). A sprite renderer draws its sprite with the main texture's offset.
class Material {
public:
    // The queue of see-through things, where sprites draw.
    static constexpr int TRANSPARENT_QUEUE = 3000;

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const Color& color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    int renderQueue() const { return renderQueue_; }
    void renderQueue(int value) { renderQueue_ = value; }

    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    // A property's id (the same for the same name, in every run).
    static int PropertyToID(std::string_view name);

    // Unset properties answer no texture, offset (0, 0) and scale (1, 1).
    Texture2D* GetTexture(int id) const;
    void SetTexture(int id, Texture2D* texture);
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(int id, Vector2 offset);
    Vector2 GetTextureScale(int id) const;
    void SetTextureScale(int id, Vector2 scale);
    Texture2D* mainTexture() const { return GetTexture(PropertyToID(MAIN_TEXTURE)); }
    void mainTexture(Texture2D* value) { SetTexture(PropertyToID(MAIN_TEXTURE), value); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(PropertyToID(MAIN_TEXTURE)); }
    void mainTextureOffset(Vector2 value) { SetTextureOffset(PropertyToID(MAIN_TEXTURE), value); }

private:
    std::string name_ = "Sprites-Default";
    Color color_ = Color::white();
    int renderQueue_ = TRANSPARENT_QUEUE;

    struct TextureSlot {
        int id = 0;
        Texture2D* texture = nullptr;
        Vector2 offset;
        Vector2 scale = Vector2::one();
    };
    const TextureSlot* Find(int id) const;
    TextureSlot& Slot(int id);
    std::vector<TextureSlot> textures_;
};

}  // namespace platform
