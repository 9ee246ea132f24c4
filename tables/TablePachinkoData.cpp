/*
 * Builds the prize's reward once at load, with the ratio column as its amount.
 */
#include "tables/TablePachinkoData.h"

namespace Tessary::Table {

void TablePachinkoData::Initialize() {
    BaseTablePachinkoData::Initialize();
    rInfo = RewardInfo::New(rewardKey(), rewardRatio());
}

}  // namespace Tessary::Table
