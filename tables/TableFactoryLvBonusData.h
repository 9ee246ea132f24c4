#pragma once

#include "tables/generated/BaseTableFactoryLvBonusData.h"

// A level-bonus row. Shipped with the data, but nothing in the game reads it.
class TableFactoryLvBonusData : public BaseTableFactoryLvBonusData {
public:
    using BaseTableFactoryLvBonusData::BaseTableFactoryLvBonusData;
};
