/*
 * Shows the factory's type icon on an empty manager slot and answers a tap with the refresh
 * action.
 */
#include "ui/factory/UISlotManagerEmpty.h"

#include "platform/ui/Image.h"
#include "tables/Factory.h"
#include "ui/UISprite.h"

namespace UI {

void UISlotManagerEmpty::Refresh() {
    UISlotManagerFactoryBase::Refresh();
    UISprite::Set(iconType.get(), Tables::Factory::GetTypeSprite(_data.facKey));
}

void UISlotManagerEmpty::OnBtnSlot() {
    if (!onRefresh) return;
    // Runs from a copy, as the refresh may replace the stored action.
    const std::function<void()> refresh = onRefresh;
    refresh();
}

}  // namespace UI
