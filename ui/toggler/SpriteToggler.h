#pragma once

#include "ui/toggler/Toggler.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace UI {

// Swaps an image's sprite by the stored value; the inverse flag does not change which sprite shows.
class SpriteToggler : public Toggler {
public:
    platform::WeakRef<platform::Image> image;
    const platform::Sprite* spriteOn = nullptr;
    const platform::Sprite* spriteOff = nullptr;

    void Apply() override;
};

}  // namespace UI
