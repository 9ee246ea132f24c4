#pragma once

#include <string>
#include <string_view>

#include "platform/render/SpriteManifest.h"

// The sprite "Sprites/<name>", its path written into one kept buffer: a lookup of a sprite already loaded
// allocates nothing. Scenes and screens run on the main thread only.
inline platform::Sprite* LoadSpriteByName(std::string_view name) {
    static std::string path;
    path.assign("Sprites/");
    path.append(name);
    return platform::SpriteManifest::LoadSprite(path);
}
