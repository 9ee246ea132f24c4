/*
 * Reads the skeleton key off a staff row and returns it by value.
 */
#include "tables/Staff.h"

#include "tables/TableStaffData.h"

namespace Tables::Staff {

using Tessary::Table::TableStaffData;

std::string GetSpineKey(const std::string& key) {
    const TableStaffData* row = Get(key);
    return row ? row->spineKey() : std::string();
}

}  // namespace Tables::Staff
