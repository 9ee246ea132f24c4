#pragma once

#include "kinds/RewardInfo.h"
#include "tables/generated/BaseTableLevelPassData.h"

namespace Tessary::Table {

// A reward of the level pass or of the gold-rush pass, with the level it needs.
class TableLevelPassData : public BaseTableLevelPassData {
public:
    void Initialize() override {
        BaseTableLevelPassData::Initialize();
        reward = RewardInfo::New(rewardKey(), BigNum(static_cast<double>(rewardAmount())));
    }

    RewardInfo reward;
};

}  // namespace Tessary::Table
