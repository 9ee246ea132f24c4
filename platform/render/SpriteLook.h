#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Color.h"

namespace platform {

// How the backend draws a sprite that has no pixels of its own: the placeholder shape its manifest entry gives,
// filling the sprite's rectangle, in a colour, with an optional label written over it.
struct SpriteLook {
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    Color color = Color::white();
    std::string label;

    // "#RRGGBB" or "#RRGGBBAA", as the manifests write colours; anything else is refused.
    static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace platform
