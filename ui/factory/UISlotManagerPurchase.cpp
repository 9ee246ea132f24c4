/*
 * Sells a manager slot of a factory. A press on the payment button opens a confirmation with the
 * price, and its yes comes back to OnBuyYes, which checks the wallet, records the slot, takes the
 * cost and then informs listeners and owner. Button, popup and deduction all ask Cost for the
 * price, so they share one source.
 */
#include "ui/factory/UISlotManagerPurchase.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/PopupRequest.h"
#include "kinds/Contents.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Image.h"
#include "rules/Logic_Factory.h"
#include "rules/Logic_Purchase.h"
#include "tables/Factory.h"
#include "ui/UISprite.h"
#include "ui/factory/UIPopConfirmBuyParam.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

Tessary::BigNum Cost(const UISlotManagerFactoryBase::Data& data) {
    return Tables::Factory::GetManagerSlotCost(data.facKey, data.slotIndex);
}

}  // namespace

void UISlotManagerPurchase::OnEnter(int slotIndex, const std::string& facKey, std::function<void()> refresh) {
    // The base call stores index and key. The price reaches the button in Refresh, so a Refresh
    // has to follow the entry.
    UISlotManagerFactoryBase::OnEnter(slotIndex, facKey, std::move(refresh));
    if (UIButtonPayment* payment = uiButtonPayment.get()) {
        // The button's action holds a weak reference: a press after this look is gone does
        // nothing.
        payment->OnEnter(Logic_Factory::GetCurrencyType(facKey), std::string(),
                         [self = platform::WeakRef<UISlotManagerPurchase>(this)] {
                             if (self) self->OnBtnPurchase();
                         });
    }
}

void UISlotManagerPurchase::OnExit() {
    if (UIButtonPayment* payment = uiButtonPayment.get()) payment->OnExit();
    UISlotManagerFactoryBase::OnExit();
}

void UISlotManagerPurchase::Refresh() {
    UISlotManagerFactoryBase::Refresh();
    UISprite::Set(iconType.get(), Tables::Factory::GetTypeSprite(_data.facKey));
    if (UIButtonPayment* payment = uiButtonPayment.get()) payment->OnRefresh(Cost(_data).ToString());
}

void UISlotManagerPurchase::OnBtnPurchase() {
    // The popup may outlast this look. A yes that finds the look gone returns false and buys
    // nothing.
    const platform::WeakRef<UISlotManagerPurchase> self(this);
    UIPopConfirmBuyParam* param = UIPopConfirmBuyParam::Create(
        StringEx::ToLang("Lo_Common_ConfirmBuy"), StringEx::ToLang("Lo_UI_AskyBuyStaffSlot"),
        Logic_Factory::GetCurrencyType(_data.facKey), Cost(_data), [self] { return self ? self->OnBuyYes() : false; },
        [self] {
            if (self) self->OnBuyCancel();
        });
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmBuy, param);
}

// The wallet is checked here and not when the popup opens, so a player who is short still gets to
// see the confirmation.
bool UISlotManagerPurchase::OnBuyYes() {
    UserData::UserDataCore* data = User::data();
    // Key, cost and cost type are fixed before anything changes, so a refresh that rewrites _data
    // further down cannot alter what is charged or announced.
    const std::string facKey = _data.facKey;
    const Tessary::BigNum cost = Cost(_data);
    const BigsetKind costType = Logic_Factory::GetCostType(facKey);
    if (data == nullptr || !data->bigset()->HasEnough(costType, cost)) {
        Logic_Purchase::ToastNotEnoughAsset(Logic_Factory::GetCurrencyType(facKey));
        return false;
    }
    // Slot and payment are both recorded before the events go out; listeners then read the new
    // slot and the reduced wallet together.
    data->facInfo()->ExpendManagerSlot(facKey);
    User::SubBigset(costType, cost, Contents::ManagerSlot);
    Tessary::EventStateManager::Send("RefreshBigset");
    Tessary::GameStateManager::Send("SpawnManagerSlot", facKey);
    if (onRefresh) {
        // Called through a copy, because a refresh that exits this look clears onRefresh during
        // the call.
        const std::function<void()> refresh = onRefresh;
        refresh();
    }
    return true;
}

}  // namespace UI
