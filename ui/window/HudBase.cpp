/*
 * Sets an element's canvas here, where Hud.h can be included without a cycle.
 */
#include "ui/window/HudBase.h"

#include "ui/window/Hud.h"

namespace UI {

void HudBase::hud(Hud* value) { _hud = value; }

}  // namespace UI
