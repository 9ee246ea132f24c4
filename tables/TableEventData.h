#pragma once

#include "tables/generated/BaseTableEventData.h"

namespace Tessary::Table {

// A row of the declared event table, which the game never reads: the schedule comes from the world-info rows.
class TableEventData : public BaseTableEventData {
public:
    using BaseTableEventData::BaseTableEventData;
};

}  // namespace Tessary::Table
