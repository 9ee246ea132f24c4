#pragma once

#include <string>
#include <vector>

#include "tables/BallType.h"
#include "tables/generated/TablesPachinko.h"
#include "kinds/WorldType.h"

class ISprite;

namespace Tables {

// The prizes of one event world type's pachinko machine, split by the rolling box's weights.
struct PachinkoRewards {
    std::vector<std::string> randKeys;    // the prizes with a weight, in table order
    std::vector<int> rates;               // their weights, in the same order
    std::vector<std::string> normalKeys;  // the fixed gift boxes (weight 0), in table order
};

}  // namespace Tables

namespace Tables::Pachinko {

// The prize lists of the world type; the lists of every world type are built together, once. None for a
// world type without prizes.
const PachinkoRewards* _GetReward(WorldType wType);
// A prize of the rolling box, drawn with chance weight / sum of weights; empty when none can be drawn.
std::string GetRandRewardKey(WorldType worldType);
// The fixed gift boxes, in the order the board assigns them.
const std::vector<std::string>& GetNormalRewardKeys(WorldType worldType);

// A prize box background by name.
const ISprite* GetRewardBGSprite(const std::string& name);
// The sprite of a ball; a value outside X1 to X3 is refused with std::invalid_argument naming "type".
const ISprite* GetPachinkoBallSprite(BallType type);

}  // namespace Tables::Pachinko
