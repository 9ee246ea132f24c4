/*
 * Fills an event world's free panel by choosing between two fixed product keys. The world picks a
 * free key and an advert key, the user's shop data says which can be taken now, and the choice is
 * built as one slot. The main world has neither key, so its build ends empty.
 */
#include "ui/shop/UIShopCategoryPackageEventFree.h"

#include <stdexcept>

#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

bool Buyable(const std::string& key) {
    UserData::UserDataCore* data = User::data();
    // The empty key is refused here, so the main world's missing products never reach the shop
    // data.
    return data != nullptr && !key.empty() && data->shop()->IsBuyable(key);
}

}  // namespace

std::string UIShopCategoryPackageEventFree::FreeKey(WorldType world) {
    switch (world) {
        case WorldType::Main: return {};
        case WorldType::GoldMine: return "Shop_Event_Package_Free";
        case WorldType::Galaxy: return "Shop_Galaxy_Package_Free";
        case WorldType::DiamondMine: return "Shop_DiamondMine_Package_Free";
    }
    // A new WorldType needs a case here and in FreeAdKey, or building its panel ends in this
    // throw.
    throw std::out_of_range("worldType: " + std::to_string(static_cast<int>(world)));
}

std::string UIShopCategoryPackageEventFree::FreeAdKey(WorldType world) {
    switch (world) {
        case WorldType::Main: return {};
        case WorldType::GoldMine: return "Shop_Event_Package_ADFree";
        case WorldType::Galaxy: return "Shop_Galaxy_Package_ADFree";
        case WorldType::DiamondMine: return "Shop_DiamondMine_Package_ADFree";
    }
    throw std::out_of_range("worldType: " + std::to_string(static_cast<int>(world)));
}

std::string UIShopCategoryPackageEventFree::FREE() const { return FreeKey(worldType); }
std::string UIShopCategoryPackageEventFree::FREE_AD() const { return FreeAdKey(worldType); }

void UIShopCategoryPackageEventFree::GenerateSlots() {
    RecycleSlots();
    BeginBuild();
    std::string product = FREE();
    const std::string advert = FREE_AD();
    // In the galaxy world, with Shop_Galaxy_Package_Free refused and Shop_Galaxy_Package_ADFree
    // buyable, product becomes the latter; if both are buyable, the free one stays.
    if (!Buyable(product) && Buyable(advert)) product = advert;
    if (!product.empty()) (void)GenerateShopSlot(product);
    EndBuild();
}

}  // namespace UI
