#pragma once

#include "tablefixture/generated/BaseTableQuietData.h"

namespace Tessary::Table {

// A fixture row of a table whose lookups are silent.
class TableQuietData : public BaseTableQuietData {};

}  // namespace Tessary::Table
