#include "tables/TableProfitLvData.h"

void TableProfitLvData::Initialize() {
    BaseTableProfitLvData::Initialize();
    _profitsNum = BigNum::FromString(BaseTableProfitLvData::profits());
}
