/*
 * Reduces a reward row to its type, as a plain number, and its target key.
 */
#include "tables/RewardTableSource.h"

#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"

std::optional<IRewardTable::Row> RewardTableSource::Get(const std::string& rewardKey) const {
    const auto* row = Tables::Reward::Get(rewardKey);
    if (row == nullptr) return std::nullopt;
    return Row{static_cast<int>(row->rewardType()), row->targetKey()};
}
