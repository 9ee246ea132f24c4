#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/Color.h"

namespace platform {

// How a renderer is drawn: a main colour, its place in the draw order (lower queues draw first), the shader by
// name and the shader's named float and colour properties (unset ones read 0 and clear).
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

private:
    std::string name_ = "Sprites-Default";
    Color color_ = Color::white();
    int renderQueue_ = TRANSPARENT_QUEUE;
    std::string shader_ = "Sprites/Default";
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace platform
