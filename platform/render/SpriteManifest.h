#pragma once

#include <string_view>

namespace platform {

class Sprite;
class Texture2D;

// Sprites and their textures are named entries of the manifest, the text asset "SpriteManifest"
// (data/SpriteManifest.json), since the game has no art of its own:
//     {"textures": {"Atlas/UI": {"width": 512, "height": 512}},
//      "sprites":  {"UI/Icon_Gem": {"texture": "Atlas/UI", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5]},
//                   "UI/Panel":    {"width": 300, "height": 120}}}
// A sprite without a texture gets one of its own size, under the sprite's path. "pixelsPerUnit" defaults to 100.
// The placeholder look is part of the entry: "shape" ("box", the default, or "circle"), "color" ("#RRGGBB" or
// "#RRGGBBAA", white by default) and an optional "label" written over it. "border" ([left, bottom, right, top] in
// pixels) gives the margins a sliced image keeps at their size.
// Install puts the loaders into Resources, so Resources::Load<Sprite>(path) and Load<Texture2D>(path) answer
// manifest entries; a broken manifest or entry is logged and answers nothing.
class SpriteManifest {
public:
    static constexpr std::string_view ASSET = "SpriteManifest";

    static void Install();
    // Resources::Load<Sprite>, installing the loaders first when they are not (the store may have been reset).
    static Sprite* LoadSprite(std::string_view path);
};

}  // namespace platform
