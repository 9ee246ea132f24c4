/*
 * Parses the profit multiplier once at load, so profits() only returns the stored number.
 */
#include "tables/TableProfitLvData.h"

namespace Tessary::Table {

void TableProfitLvData::Initialize() {
    BaseTableProfitLvData::Initialize();
    _profitsNum = BigNum::FromString(BaseTableProfitLvData::profits());
}

}  // namespace Tessary::Table
