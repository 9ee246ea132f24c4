#pragma once

#include <string>

class ISprite;

namespace platform {
class Image;
}

// Puts a sprite of the resource caches on a popup image (nothing for none).
struct PachinkoSprites {
    static void Show(platform::Image* image, const ISprite* sprite);
    static void Show(platform::Image* image, const std::string& name);
};
