/*
 * Reads a staff row's spine key, or an empty text without a row.
 */
#include "tables/TablesStaff.h"

#include "tables/TableStaffData.h"

namespace Tables::Staff {

std::string GetSpineKey(const std::string& key) {
    const TableStaffData* row = Get(key);
    return row ? row->spineKey() : std::string();
}

}  // namespace Tables::Staff
