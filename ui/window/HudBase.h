#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace UI {

class Hud;

// A named element of the older layer's "Hud" canvas; the canvas collects it by its object's name.
class HudBase : public platform::Component {
public:
    HudBase() : platform::Component(false) {}

    Hud* hud() const { return _hud.get(); }
    void hud(Hud* value);

private:
    platform::WeakRef<Hud> _hud;
};

}  // namespace UI
