/*
 * Derives slotIdx from slotNo at load; slot 3 gives 2.
 */
#include "tables/TableStoryData.h"

namespace Tessary::Table {

void TableStoryData::Initialize() {
    BaseTableStoryData::Initialize();
    slotIdx = slotNo() - 1;
}

}  // namespace Tessary::Table
