#pragma once

#include "platform/render/Color.h"

namespace platform {

// The tints a button shows in each of its states, a multiplier over them and how long a change of tint fades.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = {0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor = {0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor = {0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

}  // namespace platform
