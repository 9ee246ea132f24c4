#pragma once

#include "tables/generated/BaseTableStatData.h"

// How one stat kind is named, shown and combined.
class TableStatData : public BaseTableStatData {
public:
    using BaseTableStatData::BaseTableStatData;
};
