#pragma once

#include <string>

#include "tables/generated/TablesReward.h"

class ISprite;

namespace Tables::Reward {

// The icon of a reward; null (after the table error) for a key without a row.
const ISprite* GetSprite(const std::string& key);

}  // namespace Tables::Reward
