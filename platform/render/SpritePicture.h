#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Vector2.h"
#include "platform/render/Color.h"

namespace platform {

// The picture a manifest entry shows in place of its plain shape: a short emoji sequence drawn from the picture
// font, fitted (keeping its proportions) into `size` of the entry's rectangle around `at`, optionally recoloured
// and mirrored. Written in a manifest entry as
//     "picture": {"emoji": "🚚", "size": 0.9, "at": [0.5, 0.5], "tint": "#RRGGBB", "mirrored": true, "onShape": true}
// where all but "emoji" are optional.
struct SpritePicture {
    static constexpr size_t MAX_EMOJI_BYTES = 64;

    std::string emoji;
    float size = 0.9f;          // of the rectangle's width and height, each
    Vector2 at = {0.5f, 0.5f};  // its centre, in fractions of the rectangle from its lower-left corner
    // Recolours the picture: its light and shade kept, its hue and saturation the tint's. None keeps its colours.
    std::optional<Color> tint;
    bool mirrored = false;  // drawn facing the other way
    bool onShape = false;   // drawn over the entry's shape rather than alone

    // The "picture" value of a manifest entry; none, with `error` set, when it is not a valid one.
    static std::optional<SpritePicture> Read(const nlohmann::json& value, std::string& error);
};

}  // namespace platform
