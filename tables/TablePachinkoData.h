#pragma once

#include "kinds/RewardInfo.h"
#include "tables/generated/BaseTablePachinkoData.h"

namespace Tessary::Table {

// One prize of an event world's pachinko machine: a fixed gift box (rate 0) or a weighted prize of the rolling box.
class TablePachinkoData : public BaseTablePachinkoData {
public:
    using BaseTablePachinkoData::BaseTablePachinkoData;

    void Initialize() override;

    RewardInfo rInfo;
};

}  // namespace Tessary::Table
