/*
 * Compares factory keys by the order in their table rows, looked up at each comparison; a key
 * without a row counts as order 0.
 */
#include "userdata/FactorySortByAscending.h"

#include "userdata/IRecordTables.h"
#include "userdata/RecordNeighbours.h"

namespace {

int OrderOf(const std::string& key) {
    const auto row = RecordNeighbours::Tables().GetFactory(key);
    return row ? row->order : 0;
}

}  // namespace

int FactorySortByAscending::Compare(const std::string& a, const std::string& b) const {
    const int oa = OrderOf(a);
    const int ob = OrderOf(b);
    return oa < ob ? -1 : (oa > ob ? 1 : 0);
}
