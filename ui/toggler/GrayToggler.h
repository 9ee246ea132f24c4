#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "ui/toggler/Toggler.h"

namespace platform {
class Button;
class Image;
class Material;
}  // namespace platform

namespace UI {

class UIText;

// Greys out a button while off: its texts tinted, its pictures drawn with the disabled material (or tinted),
// its buttons not interactable. A disabled grey toggler still passes its value to its children, and changes
// nothing of its own.
class GrayToggler : public Toggler {
public:
    platform::Color colorDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Color colorEnabled{1.0f, 1.0f, 1.0f, 1.0f};
    const platform::Material* matDisabled = nullptr;
    const platform::Material* matEnabled = nullptr;
    std::vector<platform::WeakRef<UIText>> texts;
    std::vector<platform::WeakRef<platform::Image>> images;
    std::vector<platform::WeakRef<platform::Image>> imagesByColor;
    std::vector<platform::WeakRef<platform::Button>> buttons;

    void Apply() override;
    // The template builders' default: the grey-scale sprite material while off.
    void Reset();
};

}  // namespace UI
