#pragma once

#include <string>
#include <utility>

#include "platform/render/Color.h"

namespace platform {

// How a renderer is drawn: a main colour and its place in the draw order (lower queues draw first).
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

private:
    std::string name_ = "Sprites-Default";
    Color color_ = Color::white();
    int renderQueue_ = TRANSPARENT_QUEUE;
};

}  // namespace platform
