/*
 * Reads the main and sub stat that the factory table names for this key.
 */
#include "world/DismantleFactoryModel.h"

#include "tables/Factory.h"

Tessary::BigNum DismantleFactoryModel::GetMainStat() const { return GetStatBig(Tables::Factory::GetFactoryMainStat(key)); }
float DismantleFactoryModel::GetSubStat() const { return GetStatFloat(Tables::Factory::GetFactorySubStat(key)); }
