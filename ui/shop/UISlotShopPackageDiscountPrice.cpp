/*
 * Shows the discounted price of a package and forwards its button to the owner's callback. OnEnter
 * takes the discounted row's key from the package row and decides whether the object is visible,
 * while OnRefresh only rewrites the texts. OnExit drops the callback.
 */
#include "ui/shop/UISlotShopPackageDiscountPrice.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/text/UIText.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotShopPackageDiscountPrice::OnEnter(const std::string& key, std::function<void()> onPurchase) {
    shopKey = key;
    const Tessary::Table::TableShopData* row = GetShopData();
    // Without a row the key stays empty; GetDiscountData then returns null and OnRefresh leaves
    // the texts alone.
    discountKey = row != nullptr ? row->subItemKey() : std::string();
    const UserData::UserDataCore* data = User::data();
    const bool discounting = data != nullptr && data->shop()->packDiscount.IsDiscounting(shopKey);
    gameObject()->SetActive(discounting);
    if (discounting) OnRefresh();
    _onPurchase = std::move(onPurchase);
}

void UISlotShopPackageDiscountPrice::OnRefresh() {
    const Tessary::Table::TableShopData* twin = GetDiscountData();
    if (twin == nullptr) return;
    if (UIText* text = txtPriceBefore.get()) text->SetText(twin->GetPriceBefore());
    if (UIText* text = txtPrice.get()) text->SetText(twin->GetPrice());
    if (UIText* text = txtDiscount.get()) text->SetText(fmt::format("{0}%", twin->discount()));
}

void UISlotShopPackageDiscountPrice::OnBtnPurchase() {
    // The callback is empty before OnEnter and after OnExit, and calling an empty std::function
    // would throw.
    if (_onPurchase) _onPurchase();
}

const Tessary::Table::TableShopData* UISlotShopPackageDiscountPrice::GetShopData() const {
    return Tables::Shop::Get(shopKey);
}

const Tessary::Table::TableShopData* UISlotShopPackageDiscountPrice::GetDiscountData() const {
    return discountKey.empty() ? nullptr : Tables::Shop::Get(discountKey);
}

}  // namespace UI
