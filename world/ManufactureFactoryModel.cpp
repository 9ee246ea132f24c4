/*
 * Looks up which stat kind the factory's key names, then returns that stat's value.
 */
#include "world/ManufactureFactoryModel.h"

#include "tables/Factory.h"

Tessary::BigNum ManufactureFactoryModel::GetMainStat() const { return GetStatBig(Tables::Factory::GetFactoryMainStat(key())); }
float ManufactureFactoryModel::GetSubStat() const { return GetStatFloat(Tables::Factory::GetFactorySubStat(key())); }
