#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "kinds/RewardInfo.h"
#include "tables/generated/BaseTableQuestData.h"

namespace Tessary::Table {

// One quest of a world. The requirement number hides the text column, which stays readable through the base.
class TableQuestData : public BaseTableQuestData {
public:
    using BaseTableQuestData::BaseTableQuestData;

    void Initialize() override;

    Tessary::BigNum require;
    RewardInfo rInfo;
};

}  // namespace Tessary::Table
