#include "world/SaleFactoryModel.h"

#include "tables/Factory.h"

Tessary::BigNum SaleFactoryModel::GetMainStat() const { return GetStatBig(Tables::Factory::GetFactoryMainStat(key)); }
float SaleFactoryModel::GetSubStat() const { return GetStatFloat(Tables::Factory::GetFactorySubStat(key)); }
