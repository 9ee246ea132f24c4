#pragma once

#include <string>

#include "platform/render/Color.h"

namespace platform {

// How the backend draws a sprite that has no pixels of its own: the placeholder shape its manifest entry gives,
// filling the sprite's rectangle, in a colour, with an optional label written over it.
struct SpriteLook {
    enum class Shape { Box, Circle };

    Shape shape = Shape::Box;
    Color color = Color::white();
    std::string label;
};

}  // namespace platform
