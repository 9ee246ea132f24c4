#pragma once

#include "tables/generated/TablesStat.h"
#include "kinds/STAT.h"
#include "kinds/WorldType.h"

// Stat rows are found by the stat they describe, not by key.
class ISprite;

namespace Tables::Stat {

// The first row describing the stat, remembered once found; null with an error when there is none (a miss is not
// remembered, so it is reported on every ask).
const Tessary::Table::TableStatData* Get(STAT kind);
// Null when the stat has no row.
const ISprite* GetIcon(STAT kind, WorldType wType);

}  // namespace Tables::Stat
