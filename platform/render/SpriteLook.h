#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/Color.h"
#include "platform/render/SpritePicture.h"

namespace platform {

// How the backend draws a sprite that has no pixels of its own: the placeholder shape its manifest entry gives,
// filling the sprite's rectangle, in a colour, with an optional label written over it; or, where the entry has one
// and the picture font is there, its picture.
struct SpriteLook {
    enum class Shape { Box, Circle };

    SpriteLook() = default;
    SpriteLook(Shape shape_, Color color_, std::string label_ = {}, std::optional<SpritePicture> picture_ = {})
        : shape(shape_), color(color_), label(std::move(label_)), picture(std::move(picture_)) {}

    Shape shape = Shape::Box;
    Color color = Color::white();
    std::string label;
    std::optional<SpritePicture> picture;

    // "#RRGGBB" or "#RRGGBBAA", as the manifests write colours; anything else is refused.
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace platform
