#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "ui/toggler/Toggler.h"

namespace platform {
class Image;
}

namespace UI {

class UIText;

// Tints its texts and images: enabled colour while the look is on, disabled colour while off.
class ColorToggler : public Toggler {
public:
    platform::Color colorDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    platform::Color colorEnabled{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<platform::WeakRef<UIText>> texts;
    std::vector<platform::WeakRef<platform::Image>> images;

    void Apply() override;
};

}  // namespace UI
