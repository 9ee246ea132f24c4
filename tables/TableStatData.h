#pragma once

#include "tables/generated/BaseTableStatData.h"
#include "kinds/WorldType.h"

class ISprite;

namespace Tessary::Table {

// How one stat kind is named, shown and combined.
class TableStatData : public BaseTableStatData {
public:
    using BaseTableStatData::BaseTableStatData;

    // The icon of the stat in a world of that type; std::out_of_range for another value.
    const ISprite* GetIcon(WorldType type) const;
};

}  // namespace Tessary::Table
