#pragma once

class ISprite;

namespace platform {
class Image;
}

namespace UI {

// A table row's named sprite on a UI image: the manifest's sprite of that name, or none (the image shows nothing).
struct UISprite {
    static void Set(platform::Image* image, const ISprite* sprite);
};

}  // namespace UI
