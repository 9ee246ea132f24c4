/*
 * Sells a seat for gems or sends the player to the package popup, as IsPackage decides. For a gem
 * seat both the price button and the seat's own button end in OnBtnPurchase, which only opens a
 * confirmation; its yes runs OnPurchase, where the rush rules do the buying. The button and the
 * confirmation hold weak references to the slot, so a late tap on a destroyed slot does nothing.
 */
#include "ui/rush/UISlotManagerPurchaseRush.h"

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Popup/UIBasePopupContextExtention.h"
#include "flow/PopupRequest.h"
#include "rules/Logic_Rush.h"
#include "tables/CurrencyType.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/shop/UIPopPurchaseConfirmParam.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UIButtonPayment.h"

namespace UI {

void UISlotManagerPurchaseRush::OnEnter(int slotIndex, const std::string& manKey, std::function<void()> refresh) {
    // The base call stores the seat index that IsPackage, Refresh and OnPurchase later read from
    // _data.
    UISlotManagerRushBase::OnEnter(slotIndex, manKey, std::move(refresh));
    if (UIButtonPayment* payment = uiButtonPayment.get()) {
        payment->OnEnter(CurrencyType::Gem, std::string(), [self = platform::WeakRef<UISlotManagerPurchaseRush>(this)] {
            if (UISlotManagerPurchaseRush* slot = self.get()) slot->OnBtnPurchase();
        });
    }
}

void UISlotManagerPurchaseRush::OnExit() {
    if (UIButtonPayment* payment = uiButtonPayment.get()) payment->OnExit();
    UISlotManagerRushBase::OnExit();
}

void UISlotManagerPurchaseRush::Refresh() {
    if (ActiveToggler* look = togger.get()) look->SetToggle(IsPackage());
    // The price is set for a package seat too; the toggle alone decides which look is on.
    if (UIButtonPayment* payment = uiButtonPayment.get())
        payment->OnRefresh(std::to_string(Logic_Rush::GoldRush::GetSlotGemCost(_data.slotIndex)));
}

void UISlotManagerPurchaseRush::OnBtnPakage() {
    if (!IsPackage()) {
        OnBtnPurchase();
        return;
    }
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(productKey));
}

void UISlotManagerPurchaseRush::OnBtnPurchase() {
    // A seat needs no key or amount in the param: OnPurchase reads the index from _data when the
    // player says yes.
    auto* confirm =
        UIPopPurchaseConfirmParam::Create(PurchaseConfirmType::ManagerSlot, std::string(), Tessary::BigNum(0));
    ::Tessary::UI::UIBasePopupContextExtention::SetConfirmCallback(
        confirm, [self = platform::WeakRef<UISlotManagerPurchaseRush>(this)] {
            if (UISlotManagerPurchaseRush* slot = self.get()) slot->OnPurchase();
        });
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseConfirm, confirm);
}

void UISlotManagerPurchaseRush::OnPurchase() { Logic_Rush::GoldRush::OnPurchaseSlot(_data.slotIndex); }

}  // namespace UI
