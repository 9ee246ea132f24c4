#include "world/ProduceFactoryModel.h"

#include "tables/Factory.h"

Tessary::BigNum ProduceFactoryModel::GetMainStat() const { return GetStatBig(Tables::Factory::GetFactoryMainStat(key)); }
float ProduceFactoryModel::GetSubStat() const { return GetStatFloat(Tables::Factory::GetFactorySubStat(key)); }
