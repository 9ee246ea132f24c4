/*
 * Reads a junk row's spine key, or a static empty string that outlives the call.
 */
#include "tables/Junk.h"

#include "tables/TableJunkData.h"

namespace Tables::Junk {

const std::string& GetSpineKey(const std::string& key) {
    static const std::string none;
    const auto* row = Get(key);
    return row != nullptr ? row->spineKey() : none;
}

}  // namespace Tables::Junk
