#pragma once

#include <string>

#include "tables/UnlockType.h"
#include "tables/generated/TablesUnlock.h"

// The contents that open during play and the conditions that open them.
namespace Tables::Unlock {

// The first row of the content type. A found row is kept and answered from then on; a miss logs and is
// looked for again on the next call.
const ::Tessary::Table::TableUnlockData* Get(UnlockType type);

}  // namespace Tables::Unlock
