#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/BaseTableProfitLvData.h"

namespace Tessary::Table {

// One profit level: its multiplier (parsed once, standing in for the text column) and the gold nuts to the next.
class TableProfitLvData : public BaseTableProfitLvData {
public:
    using BaseTableProfitLvData::BaseTableProfitLvData;

    void Initialize() override;

    const BigNum& profits() const { return _profitsNum; }

private:
    BigNum _profitsNum;
};

}  // namespace Tessary::Table
