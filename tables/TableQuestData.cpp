/*
 * Parses the quest's requirement from its text column and builds its reward, both once at load.
 */
#include "tables/TableQuestData.h"

namespace Tessary::Table {

void TableQuestData::Initialize() {
    BaseTableQuestData::Initialize();
    require = Tessary::BigNum::FromString(BaseTableQuestData::require());
    rInfo = RewardInfo::New(rewardKey(), rewardAmount());
}

}  // namespace Tessary::Table
