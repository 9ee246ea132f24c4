/*
 * Groups product keys by line and answers for a line's name, a product's icon and the key of the
 * following grade. The lists are built one line at a time on first request and kept until Reset.
 */
#include "tables/Product.h"

#include <map>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Text/StringEx.h"
#include "tables/TableProductData.h"

namespace Tables::Product {

using Tessary::Table::TableProductData;
namespace {

std::map<ProductType, std::vector<std::string>>& Products() {
    static std::map<ProductType, std::vector<std::string>> products;
    return products;
}

void Reset() { Products().clear(); }

}  // namespace

const std::vector<std::string>& GetProducts(ProductType productType) {
    auto& products = Products();
    // A line without rows is stored as an empty list too, so it is found here next time instead of
    // being scanned for again.
    if (const auto found = products.find(productType); found != products.end()) return found->second;
    Tessary::SingletonRegistry::Enrol(&Reset);
    std::vector<std::string> keys;
    for (const auto& [key, row] : datas()) {
        if (row.productType() == productType) keys.push_back(key);
    }
    return products.emplace(productType, std::move(keys)).first->second;
}

// The name is read from the line's first row, so the typeLocalKey of later rows has no effect.
std::string GetTypeName(ProductType type) {
    const auto& keys = GetProducts(type);
    if (keys.empty()) return {};
    const TableProductData* first = Get(keys.front());
    return first ? StringEx::ToLang(first->typeLocalKey()) : std::string();
}

const ISprite* GetSprite(const std::string& key) {
    const TableProductData* row = Get(key);
    return row ? row->GetIcon() : nullptr;
}

// Line and grade come from the row's fields, not from the text of the key.
std::string GetNextProductKey(const std::string& key) {
    const TableProductData* row = Get(key);
    if (row == nullptr) return {};
    return "Product_" + Tessary::EnumToString(row->productType()) + "_" + std::to_string(row->grade() + 1);
}

}  // namespace Tables::Product
