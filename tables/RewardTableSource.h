#pragma once

#include "flow/IRewardTable.h"

// The sound service's view of the reward table: each request reads the row afresh, so a missing key logs the
// table's warning and error and gives no row. Handed to the flow's neighbours with the other table views at start.
class RewardTableSource : public IRewardTable {
public:
    std::optional<Row> Get(const std::string& rewardKey) const override;
};
