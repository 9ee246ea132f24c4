#pragma once

#include <string>
#include <vector>

#include "tables/PassType.h"
#include "tables/generated/TablesLevelPass.h"

// The rows of the level pass and of the gold-rush pass. Both operations hand out one shared list that the next
// call refills; callers read it at once.
namespace Tables::LevelPass {

// The keys of the pass type's rows, in sheet order.
const std::vector<std::string>& GetList(PassType type);
// The same keys, unreceived rewards first, each group by the level it needs.
const std::vector<std::string>& GetListWithSorted(PassType type);

}  // namespace Tables::LevelPass
