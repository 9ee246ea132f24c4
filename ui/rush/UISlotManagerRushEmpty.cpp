/*
 * Switches the empty seat's sprite on for a package seat, else off.
 */
#include "ui/rush/UISlotManagerRushEmpty.h"

#include "ui/toggler/SpriteToggler.h"

namespace UI {

void UISlotManagerRushEmpty::Refresh() {
    if (SpriteToggler* look = toggler.get()) look->SetToggle(IsPackage());
}

}  // namespace UI
