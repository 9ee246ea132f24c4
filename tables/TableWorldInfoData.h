#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/BaseTableWorldInfoData.h"

namespace Tessary::Table {

// A world type's row: its wallets and currencies, its event terms and the rivals' end-of-event scores.
class TableWorldInfoData : public BaseTableWorldInfoData {
public:
    using BaseTableWorldInfoData::BaseTableWorldInfoData;

    void Initialize() override;

    // The rivals' end-of-event scores of ranks 1, 2 and 3.
    Tessary::BigNum first;
    Tessary::BigNum second;
    Tessary::BigNum third;
};

}  // namespace Tessary::Table
