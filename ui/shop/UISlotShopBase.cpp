/*
 * Carries a shop product from tap to purchase. Entering stores the key and its row; a tap checks
 * that the product can be bought, then either runs the purchase action or hands it to a
 * confirmation popup. The action is a closure with the product and effects already fixed, because
 * the slot is pooled and may show something else when the result arrives.
 */
#include "ui/shop/UISlotShopBase.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "flow/PopupRequest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "rules/Logic_Shop.h"
#include "services/LogManager.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/shop/UIPopPurchaseConfirmParam.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

bool IsBuyableNow(const std::string& key) {
    UserData::UserDataCore* data = User::data();
    return data != nullptr && data->shop()->IsBuyable(key);
}

}  // namespace

void UISlotShopBase::OnExit() {
    // The host belongs to one use of the slot: dropping it keeps a reused slot from calling its
    // former owner, and a new use has to set it again.
    impressionHost = nullptr;
    UISlot::OnExit();
}

void UISlotShopBase::OnEnter(const std::string& key) {
    productKey = key;
    tblShop = Tables::Shop::Get(key);
}

void UISlotShopBase::OnBtnClick() {
    // Asked again at the tap, since the product may have stopped being buyable after the slot was
    // drawn.
    if (tblShop == nullptr || !IsBuyableNow(productKey)) return;
    const CurrencyType currency = tblShop->currencyType();
    if (currency == CurrencyType::Free || currency == CurrencyType::ADS || currency == CurrencyType::Cash) {
        OnPurchase();
        return;
    }
    UIPopPurchaseConfirmParam* param =
        UIPopPurchaseConfirmParam::Create(PurchaseConfirmType::Shop, productKey, GetRewardAmount(0));
    // The action is made now, before the popup opens, so confirming buys the product that was
    // tapped.
    param->OnConfirmCallback(PurchaseAction());
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseConfirm, param);
}

Tessary::BigNum UISlotShopBase::GetRewardAmount(int rewardIndex) {
    // A missing row or a negative index also gives 0. With two rewards, indexes 0 and 1 are read
    // and 2 gives 0.
    if (tblShop == nullptr || rewardIndex < 0 ||
        rewardIndex >= static_cast<int>(tblShop->rewardValues().size()))
        return Tessary::BigNum(0);
    return Tessary::BigNum(tblShop->rewardValues()[static_cast<size_t>(rewardIndex)]);
}

void UISlotShopBase::OnPurchase() {
    if (std::function<void()> purchase = PurchaseAction()) purchase();
}

void UISlotShopBase::OnPurchaseSuccess() {
    // Runs only the effects. A purchase made through PurchaseAction does not pass here, so an
    // override of this method does not change it; override SuccessEffects for that.
    if (std::function<void()> effects = SuccessEffects()) effects();
}

std::function<void()> UISlotShopBase::PurchaseAction() {
    // Two keys are kept because they can differ: shown decides whether to redraw, key is what is
    // bought.
    const std::string shown = productKey;
    const std::string key = ProductToBuy();
    std::function<void()> effects = SuccessEffects();
    const platform::WeakRef<UISlotShopBase> self(this);
    return [shown, key, effects, self] {
        Logic_Shop::Purchase(key, [shown, effects, self](eResult result) {
            // Any other result ends here, with no effects, messages or redraw.
            if (result != eResult::Success) return;
            if (effects) effects();
            Tessary::UIStateManager::Send(EventName::UI::OnShopPurchase);
            Tessary::EventStateManager::Send(EventName::UI::RefreshAsset);
            UISlotShopBase* slot = self.get();
            // The slot may be gone, hidden or showing another product by now; the effects and
            // messages above go out regardless.
            if (slot != nullptr && slot->gameObject()->activeInHierarchy() && slot->productKey == shown)
                slot->OnRefresh();
        });
    };
}

void UISlotShopBase::SendAdImpression() {
    if (tblShop == nullptr) return;
    if (impressionHost) {
        impressionHost(tblShop->ADImpression());
        return;
    }
    LogManager::SendAD_Impression(tblShop->ADImpression());
}

}  // namespace UI
