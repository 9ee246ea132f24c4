/*
 * Answers both price questions with text from InAppManager; the discount is passed on as given,
 * with no arithmetic here.
 */
#include "services/StoreShopTableState.h"

#include "services/InAppManager.h"

std::string StoreShopTableState::GetLocalizedPrice(const std::string& inappKey) const {
    return InAppManager::GetProductsLocalizedPrice(inappKey);
}

std::string StoreShopTableState::GetLocalizedPrice(const std::string& inappKey, float discount) const {
    return InAppManager::GetProductsLocalizedPrice(inappKey, discount);
}
