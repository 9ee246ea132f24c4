/*
 * Shows the discounted twin's prices and the time left. OnEnter stores the twin's key and has to
 * come before OnRefresh, which looks up the row by it. The clock runs apart from that: a repeating
 * call rewrites only the time text until OnExit stops it.
 */
#include "ui/lobby/UIPopPackageDiscountButton.h"

#include <fmt/format.h>

#include "Tessary/Text/StringEx.h"
#include "platform/engine/RepeatingCall.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UIPopPackageDiscountButton::OnEnter(const std::string& discountKey) {
    discountPackKey = discountKey;
    // Drawn directly, so the label does not have to wait for the repeating call.
    OnRefreshLeftTime();
    platform::RepeatingCall::Start(*this, LEFT_TIME, [this] { OnRefreshLeftTime(); }, 1.0f);
}

void UIPopPackageDiscountButton::OnExit() { platform::RepeatingCall::Stop(*this, LEFT_TIME); }

void UIPopPackageDiscountButton::OnRefresh() {
    const Tessary::Table::TableShopData* twin = GetShopData();
    // Without a row the texts stay as they were.
    if (twin == nullptr) return;
    if (UI::UIText* text = txtPriceBefore.get()) text->SetText(twin->GetPriceBefore());
    if (UI::UIText* text = txtPrice.get()) text->SetText(twin->GetPrice());
    // A discount of 30 reads "30%", then the Lo_Sale text with "!" after it.
    if (UI::UIText* text = txtDiscount.get())
        text->SetText(fmt::format("{0}% {1}!", twin->discount(), StringEx::ToLang("Lo_Sale")));
}

void UIPopPackageDiscountButton::OnRefreshLeftTime() {
    UserData::UserDataCore* data = User::data();
    // The time is asked for without a product key, and is 0 when there is no user data.
    const int64_t left = data != nullptr ? data->shop()->packDiscount.GetDiscountLeftSec() : 0;
    if (UI::UIText* text = txtLeftTime.get()) text->SetText(UITool::LeftTimeToText(left));
}

const Tessary::Table::TableShopData* UIPopPackageDiscountButton::GetShopData() const {
    return discountPackKey.empty() ? nullptr : Tables::Shop::Get(discountPackKey);
}
