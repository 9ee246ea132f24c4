#pragma once

#include "tables/generated/BaseTableBadgeData.h"

namespace Tessary::Table {

// A profile badge: the perk reward whose possession it is and the package that grants it.
class TableBadgeData : public BaseTableBadgeData {
public:
    using BaseTableBadgeData::BaseTableBadgeData;
};

}  // namespace Tessary::Table
