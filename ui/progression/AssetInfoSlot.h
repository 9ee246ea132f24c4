#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Tessary::Table {
class TableGachaData;
}
namespace platform {
class Image;
}
namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// The extra rewards a gacha gives beside its cards, each with its range; hidden when it gives none.
class AssetInfoSlot : public platform::Component {
public:
    AssetInfoSlot() : Component(false) {}

    void Refresh(const Tessary::Table::TableGachaData& gacha);

    platform::WeakRef<platform::Image> imgReward1Icon;
    platform::WeakRef<UI::UIText> txtReward1Count;
    platform::WeakRef<platform::Image> imgReward2Icon;
    platform::WeakRef<UI::UIText> txtReward2Count;
    platform::WeakRef<UI::ActiveToggler> toggler;
};
