/*
 * Parses the row's three money texts into BigNum scores at load, so readers need no parsing.
 */
#include "tables/TableWorldInfoData.h"

namespace Tessary::Table {

void TableWorldInfoData::Initialize() {
    BaseTableWorldInfoData::Initialize();
    first = Tessary::BigNum::FromString(firstMoney());
    second = Tessary::BigNum::FromString(secondMoney());
    third = Tessary::BigNum::FromString(thirdMoney());
}

}  // namespace Tessary::Table
