/*
 * Rebuilds the panel from its world's product list: the old slots are recycled, then each key that
 * has a table row and passes Shows gets a slot, between BeginBuild and EndBuild.
 */
#include "ui/shop/UIShopCategoryPackage.h"

#include "rules/UnlockManager.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

bool Shows(const std::string& key, const Tessary::Table::TableShopData& row) {
    UserData::UserDataCore* data = User::data();
    const bool buyable = data != nullptr && data->shop()->IsBuyable(key);
    // Being unbuyable hides a row only if it also disappears; otherwise it stays listed.
    if (!buyable && row.isDisappear()) return false;
    if (row.unlockKey().empty()) return true;
    return UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(row.unlockKey());
}

}  // namespace

void UIShopCategoryPackage::GenerateSlots() {
    RecycleSlots();
    BeginBuild();
    for (const std::string& key : Tables::Shop::GetProducts(worldType, category)) {
        const Tessary::Table::TableShopData* row = Tables::Shop::Get(key);
        if (row != nullptr && Shows(key, *row)) (void)GenerateShopSlot(key);
    }
    EndBuild();
}

}  // namespace UI
