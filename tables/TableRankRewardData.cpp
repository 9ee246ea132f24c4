/*
 * Builds a ranking bracket's normal and premium rewards once at load, each from its own key and
 * count.
 */
#include "tables/TableRankRewardData.h"

namespace Tessary::Table {

void TableRankRewardData::Initialize() {
    BaseTableRankRewardData::Initialize();
    rInfoNormal = RewardInfo::New(normalReward(), normalRewardCount());
    rInfoPremium = RewardInfo::New(premiumReward(), premiumRewardCount());
}

}  // namespace Tessary::Table
