#pragma once

#include <string>
#include <vector>
#include "tables/generated/TablesLaboratory.h"

// The laboratory rooms; the one with a negative gem price is sold in a package instead.
namespace Tables::Laboratory {

// The laboratories bought for gems (price 0 or more), in table order.
const std::vector<std::string>& GetLabKeysExcludePackage();
// The package laboratory; empty when there is none.
const std::string& GetPackageLabKey();

}  // namespace Tables::Laboratory
