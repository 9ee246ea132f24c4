#pragma once

#include "tables/generated/BaseTableFactoryLvBonusData.h"

namespace Tessary::Table {

// A level-bonus row. Shipped with the data, but nothing in the game reads it.
class TableFactoryLvBonusData : public BaseTableFactoryLvBonusData {
public:
    using BaseTableFactoryLvBonusData::BaseTableFactoryLvBonusData;
};

}  // namespace Tessary::Table
