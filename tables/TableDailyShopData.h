#pragma once

#include "tables/generated/BaseTableDailyShopData.h"

namespace Tessary::Table {

// A daily-shop row: one manager grade of a world, its weight in the daily draw and its price curve.
class TableDailyShopData : public BaseTableDailyShopData {
public:
    void Initialize() override { BaseTableDailyShopData::Initialize(); }
};

}  // namespace Tessary::Table
