#pragma once

#include "kinds/RewardInfo.h"
#include "tables/generated/BaseTableRankRewardData.h"

namespace Tessary::Table {

// One ranking bracket of an event world type, with its two rewards.
class TableRankRewardData : public BaseTableRankRewardData {
public:
    using BaseTableRankRewardData::BaseTableRankRewardData;

    void Initialize() override;

    RewardInfo rInfoNormal;
    RewardInfo rInfoPremium;
};

}  // namespace Tessary::Table
