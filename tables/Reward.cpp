/*
 * Finds the reward's row and lets the row itself supply the icon.
 */
#include "tables/Reward.h"

#include "tables/TableRewardData.h"

namespace Tables::Reward {

const ISprite* GetSprite(const std::string& key) {
    const auto* row = Get(key);
    return row ? row->GetSprite() : nullptr;
}

}  // namespace Tables::Reward
