#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

// Something of a UI element that is drawn: a colour, and whether it catches pointer hits. The component's enabled
// flag says whether it is drawn.
class Graphic : public Component {
public:
    static constexpr bool COPYABLE = true;

    Graphic() : Component(false) {}
    Graphic(const Graphic&) = default;

    const Color& color() const { return color_; }
    void color(const Color& value) { color_ = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool value) { raycastTarget_ = value; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace platform
