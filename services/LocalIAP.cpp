/*
 * Answers purchases and restores before the call returns and reads prices from the tables: the
 * product id finds the in-app row, and that row's key finds the shop row. Without a shop row the
 * price text is empty.
 */
#include "services/LocalIAP.h"

#include "Tessary/Text/StringFormat.h"
#include "tables/TableInAppData.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesInApp.h"
#include "tables/generated/TablesShop.h"

namespace IAP {

void LocalIAP::OnPurchase(const std::string&, OnPurchaseCallback onPurchase) {
    if (onPurchase) onPurchase(PurchaseResult::Purchase, std::string());
}

// Nothing is ever handed back, so the first callback is ignored and completion reports false.
void LocalIAP::OnRestore(std::function<void(const std::string&)>, std::function<void(bool)> onRestoreComplete) {
    if (onRestoreComplete) onRestoreComplete(false);
}

std::string LocalIAP::GetProductLocalizedPrice(const std::string& id) {
    const auto* shop = Tables::Shop::Get(GetShopKey(id));
    return shop != nullptr ? Tessary::StringFormat::Format("${0}", shop->priceValue()) : std::string();
}

std::string LocalIAP::GetProductLocalizedPrice(const std::string& id, float) {
    const auto* shop = Tables::Shop::Get(GetShopKey(id));
    return shop != nullptr ? Tessary::StringFormat::Format("${0}", shop->priceBefore()) : std::string();
}

// An id without an in-app row yields an empty key, which both price methods then look up like any
// other.
std::string LocalIAP::GetShopKey(const std::string& id) {
    const auto* inapp = Tables::InApp::Get(id);
    return inapp != nullptr ? inapp->shopKey() : std::string();
}

}  // namespace IAP
