/*
 * Offers the discounted package while its sale lasts, with icon, percentage and countdown. A
 * coroutine started by OnEnter refreshes the button at a fixed interval until OnExit stops it.
 * Each refresh asks the user's shop data whether the sale is on, so the button follows its start
 * and end without an event.
 */
#include "ui/quick/UIPackageDiscount.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/ISpriteAtlas.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/ui/Image.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/text/UIText.h"
#include "userdata/PackageDiscount.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// The pointer leads into the shop data, so callers fetch it at each use and do not keep it.
UserData::PackageDiscount* Discount() {
    UserData::UserDataCore* data = User::data();
    const auto shop = data != nullptr ? data->shop() : nullptr;
    return shop ? &shop->packDiscount : nullptr;
}

}  // namespace

void UIPackageDiscount::OnEnter() {
    // Entering twice would otherwise leave two refresh loops running.
    StopCoroutine(repeat_);
    repeat_ = StartCoroutine(RepeatRefresh(platform::WeakRef<UIPackageDiscount>(this)));
}

void UIPackageDiscount::OnExit() {
    StopCoroutine(repeat_);
    repeat_ = {};
}

platform::Routine UIPackageDiscount::RepeatRefresh(platform::WeakRef<UIPackageDiscount> self) {
    // The weak reference is resolved on each round, so the loop ends by itself once the button is
    // destroyed. The first refresh comes before the first wait.
    while (UIPackageDiscount* button = self.get()) {
        button->OnRefresh();
        co_yield platform::WaitForSeconds(REFRESH_INTERVAL);
    }
}

bool UIPackageDiscount::IsDiscounting() const {
    UserData::PackageDiscount* discount = Discount();
    return discount != nullptr && discount->pack.has_value() &&
           discount->GetState() == UserData::PackageDiscount::State::Discounting;
}

void UIPackageDiscount::OnRefresh() {
    const bool shown = IsDiscounting();
    SetShown(shown);
    if (!shown) return;
    SetPack();
    OnRefreshLeftTime();
}

void UIPackageDiscount::SetPack() {
    UserData::PackageDiscount* discount = Discount();
    if (discount == nullptr || !discount->pack) return;
    // Runs on every refresh, so the lookups and icon are skipped while the pack is unchanged. An
    // empty _discountPack does not count as resolved and is tried again.
    if (_pack == *discount->pack && !_discountPack.empty()) return;
    _pack = *discount->pack;
    const auto* product = Tables::Shop::Get(_pack);
    // Two lookups are needed: the pack's own row names a sub-item, and that item's row carries the
    // icon and the discount.
    _discountPack = product != nullptr ? product->subItemKey() : std::string();
    const auto* sale = Tables::Shop::Get(_discountPack);
    if (sale == nullptr) return;
    UI::UISprite::Set(icon.get(), sale->GetProductIcon());
    if (UI::UIText* text = txtSale.get()) text->SetFormat("{0}%", static_cast<int>(sale->discount()));
}

void UIPackageDiscount::OnRefreshLeftTime() {
    UserData::PackageDiscount* discount = Discount();
    if (discount == nullptr) return;
    if (UI::UIText* text = txtLeftTime.get()) text->SetText(UITool::TimeToColon(discount->GetDiscountLeftSec()));
}

void UIPackageDiscount::OnBtnOpenPackage() {
    // _pack is the last one SetPack stored, so the popup opens on the package the button showed.
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(_pack));
}
