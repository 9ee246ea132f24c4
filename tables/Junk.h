#pragma once

#include <string>
#include "tables/generated/TablesJunk.h"

// The kinds of junk of the dismantle factory, the mini game and the gold rush.
namespace Tables::Junk {

// The row's skeleton key; empty for a key without a row. Good as long as the tables stay loaded.
const std::string& GetSpineKey(const std::string& key);

}  // namespace Tables::Junk
