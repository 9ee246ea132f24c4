#pragma once

#include "tablefixture/generated/BaseTableWideData.h"

namespace Tessary::Table {

// A fixture row with a column of every other kind a sheet may use.
class TableWideData : public BaseTableWideData {};

}  // namespace Tessary::Table
