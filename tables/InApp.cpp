/*
 * Walks the in-app rows and copies those with a Google id and a known kind into store products.
 */
#include "tables/InApp.h"

#include "Tessary/Log/LogEx.h"
#include "tables/TableInAppData.h"

namespace Tables::InApp {

std::vector<StoreProduct> GetStoreProducts() {
    std::vector<StoreProduct> products;
    for (auto& [key, row] : datas()) {
        // The Google id alone is tested here; an empty Apple id is passed on as it is.
        if (row.google_id().empty()) {
            LogEx::E(Log::Table, "In-app row {0} has no store id; it is not registered", key);
            continue;
        }
        if (!row.productKind) continue;  // reported when the table loaded
        products.push_back(StoreProduct{key, *row.productKind, row.google_id(), row.apple_id()});
    }
    return products;
}

}  // namespace Tables::InApp
