#pragma once

#include <string>
#include <vector>

#include "tables/generated/TablesProduct.h"
#include "kinds/ProductType.h"

// Product lines and their grades.
class ISprite;

namespace Tables::Product {

// The keys of a line in table order, grade 1 first; the same list on every call (empty for a line without rows).
const std::vector<std::string>& GetProducts(ProductType productType);
// The localised name of a line, from its first row; empty for a line without rows.
std::string GetTypeName(ProductType type);
const ISprite* GetSprite(const std::string& key);
// The key of the next grade, made from the row's line and grade ("Product_Fan_9" leads to "Product_Fan_10"); it
// need not exist. Empty for a key without a row.
std::string GetNextProductKey(const std::string& key);

}  // namespace Tables::Product
