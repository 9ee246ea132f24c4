/*
 * Refreshes the shared slot data, then shows the factory's type sprite; the look has no action.
 */
#include "ui/factory/UISlotManagerImpossible.h"

#include "platform/ui/Image.h"
#include "tables/Factory.h"
#include "ui/UISprite.h"

namespace UI {

void UISlotManagerImpossible::Refresh() {
    UISlotManagerFactoryBase::Refresh();
    UISprite::Set(iconType.get(), Tables::Factory::GetTypeSprite(_data.facKey));
}

}  // namespace UI
