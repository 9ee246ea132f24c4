#pragma once

#include <string>
#include "tables/generated/TablesJunk.h"

// The kinds of junk of the dismantle factory, the mini game and the gold rush.
namespace Tables::Junk {

std::string GetSpineKey(const std::string& key);

}  // namespace Tables::Junk
