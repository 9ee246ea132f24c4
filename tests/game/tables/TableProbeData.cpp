/*
 * Runs the base initialisation before reading otherKey, then copies the weight of the row it
 * names; an empty key or a null lookup leaves otherWeight alone.
 */
#include "game/tables/TableProbeData.h"

#include "game/tables/TableOtherData.h"
#include "tablefixture/generated/FixtureTableAccess.h"

namespace Tessary::Table {

int TableProbeData::initializeCount = 0;

void TableProbeData::Initialize() {
    BaseTableProbeData::Initialize();
    ++initializeCount;
    if (!otherKey().empty()) {
        if (const TableOtherData* other = FixtureTableAccess::GetTableOtherData(otherKey())) {
            otherWeight = other->weight();
        }
    }
}

}  // namespace Tessary::Table
