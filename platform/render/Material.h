#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/render/Color.h"

namespace platform {

class Texture2D;

// How a renderer is drawn: a main colour, its place in the draw order (lower queues draw first), textures by
// property ("_MainTex" is the main one), each with an offset and a scale in texture fractions (the texture
// repeats, so a growing offset scrolls it), the shader by name and its named float and colour properties (unset
// ones read 0 and clear). A sprite renderer draws its sprite with the main texture's offset.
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
    const std::string& shader() const { return shader_; }
    void shader(std::string value) { shader_ = std::move(value); }

    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    float GetFloat(std::string_view property) const {
        const auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetColor(std::string_view property, const Color& value) { colors_[std::string(property)] = value; }
    Color GetColor(std::string_view property) const {
        const auto it = colors_.find(property);
        return it == colors_.end() ? Color::clear() : it->second;
    }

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
    std::string shader_ = "Sprites/Default";
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;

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
