/*
 * Parses the junk's hit points from the base's text column once at load.
 */
#include "tables/TableGoldRushData.h"

namespace Tessary::Table {

void TableGoldRushData::Initialize() {
    BaseTableGoldRushData::Initialize();
    junkHP = Tessary::BigNum::FromString(BaseTableGoldRushData::junkHP());
}

}  // namespace Tessary::Table
