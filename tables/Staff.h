#pragma once

#include <string>

#include "tables/generated/TablesStaff.h"

namespace Tables::Staff {

// The staff row's skeleton key; empty for a key without a row.
std::string GetSpineKey(const std::string& key);

}  // namespace Tables::Staff
