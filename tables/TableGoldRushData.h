#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "tables/generated/BaseTableGoldRushData.h"

namespace Tessary::Table {

// One gold-rush level: the gold junk's hit points. The number hides the text column, which stays readable
// through the base.
class TableGoldRushData : public BaseTableGoldRushData {
public:
    using BaseTableGoldRushData::BaseTableGoldRushData;

    void Initialize() override;

    Tessary::BigNum junkHP;
};

}  // namespace Tessary::Table
