#pragma once

#include "tables/generated/BaseTableStatData.h"

namespace Tessary::Table {

// How one stat kind is named, shown and combined.
class TableStatData : public BaseTableStatData {
public:
    using BaseTableStatData::BaseTableStatData;
};

}  // namespace Tessary::Table
