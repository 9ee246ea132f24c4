#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/render/SpriteLook.h"

namespace platform {

class Texture2D;

// A named area of a texture (an atlas entry). The texture belongs to the asset store or to whoever made it.
class Sprite {
public:
    // Margins in pixels of the rect that a sliced image keeps at their size while its middle stretches.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        bool empty() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
    };

    Sprite(std::string name, Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f)
        : name_(std::move(name)), texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

    const std::string& name() const { return name_; }
    Texture2D* texture() const { return texture_; }
    // In pixels of the texture, from its lower-left corner.
    const Rect& rect() const { return rect_; }
    // Normalised within the rect: (0.5, 0.5) is the centre.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Border& border() const { return border_; }
    void border(const Border& value) { border_ = value; }
    // The placeholder drawing of a manifest entry; none for a sprite the manifest does not know, which the
    // backend draws as a magenta box with its name.
    const std::optional<SpriteLook>& look() const { return look_; }
    void look(SpriteLook value) { look_ = std::move(value); }

private:
    std::string name_;
    Texture2D* texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Border border_;
    std::optional<SpriteLook> look_;
};

}  // namespace platform
