/*
 * Passes the shop rules' discount package through unchanged, keeping no state.
 */
#include "rules/DiscountPackageOffer.h"

#include "rules/Logic_Shop.h"

std::optional<std::string> DiscountPackageOffer::GetDiscountPackage() { return Logic_Shop::GetDiscountPackage(); }
