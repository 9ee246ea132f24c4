#include "tables/Junk.h"

#include "tables/TableJunkData.h"

namespace Tables::Junk {

std::string GetSpineKey(const std::string& key) {
    const auto* row = Get(key);
    return row != nullptr ? row->spineKey() : std::string();
}

}  // namespace Tables::Junk
