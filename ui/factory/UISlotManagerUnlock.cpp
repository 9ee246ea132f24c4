/*
 * Refreshes the slot data, then shows the factory's type icon and the world level that opens this
 * slot.
 */
#include "ui/factory/UISlotManagerUnlock.h"

#include <fmt/format.h>

#include "Tessary/Text/StringEx.h"
#include "platform/ui/Image.h"
#include "rules/Logic_Factory.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotManagerUnlock::Refresh() {
    UISlotManagerFactoryBase::Refresh();
    const auto* row = Tables::Factory::Get(_data.facKey);
    // A key without a table row goes on as FactoryType::None, so no missing row is dereferenced.
    const FactoryType type = row != nullptr ? row->factoryType() : FactoryType::None;
    if (UIText* text = txtUnlockWorld.get()) {
        // For a level of 3 the text is the translated word, a space and 3.
        text->SetText(fmt::format("{0} {1}", StringEx::ToLang("Lo_Common_World"),
                                  Logic_Factory::GetManagerSlotUnlockWorldLv(type, _data.slotIndex)));
    }
    UISprite::Set(iconType.get(), Tables::Factory::GetTypeSprite(_data.facKey));
}

}  // namespace UI
