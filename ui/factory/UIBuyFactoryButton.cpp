/*
 * Runs the purchase of a factory from button press to activation. A press leads to a confirmation
 * popup, and a yes either buys at once or, in the main world, opens the quick-buy popup for the
 * missing amount, which calls back into the same purchase step. The factory key and world type set
 * by OnEnter steer all of this, so OnEnter comes first; OnRefresh changes the key but not the
 * world type. The price and balance are read anew at each stage, because the wallet can change
 * while a popup is open.
 */
#include "ui/factory/UIBuyFactoryButton.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/CachedDataManager.h"
#include "flow/PopupRequest.h"
#include "platform/engine/WeakRef.h"
#include "rules/CondiManager.h"
#include "kinds/Contents.h"
#include "rules/EasyBuyAction.h"
#include "rules/Logic_EasyBuy.h"
#include "rules/Logic_Factory.h"
#include "rules/Logic_Purchase.h"
#include "tables/Factory.h"
#include "ui/factory/UIPopConfirmBuyParam.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UIButtonPayment.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

// Answers that outlive a click (the confirmation, the quick-buy popup) reach the widget only while it stands.
template <class F>
auto WhileAlive(UIBuyFactoryButton* self, F call) {
    // The closure holds a weak reference instead of the raw pointer. Once the button is gone, a
    // void call does nothing and any other returns its type's default, so a late yes answers
    // false.
    return [ref = platform::WeakRef<UIBuyFactoryButton>(self), call]() {
        UIBuyFactoryButton* button = ref.get();
        using R = decltype(call(*button));
        if (button == nullptr) {
            if constexpr (std::is_same_v<R, void>) return;
            else return R{};
        }
        return call(*button);
    };
}

}  // namespace

void UIBuyFactoryButton::OnEnter(const std::string& facKey) {
    _facKey = facKey;
    const auto* row = Tables::Factory::Get(facKey);
    wType = row != nullptr ? row->worldType() : WorldType::Main;
    if (UIButtonPayment* payment = paymentBuyFactory.get()) {
        payment->OnEnter(Logic_Factory::GetCurrencyType(facKey), std::string(),
                         WhileAlive(this, [](UIBuyFactoryButton& b) { b.OnBtnBuyFactory(); }));
    }
}

void UIBuyFactoryButton::OnRefresh(const std::string& facKey) {
    _facKey = facKey;
    if (UIButtonPayment* payment = paymentBuyFactory.get()) payment->OnRefresh(GetExtendFactoryCost().ToString());
    // The main world passes true whatever the wallet holds, since a shortfall there can still be
    // covered through quick buy.
    if (GrayToggler* gray = grayToggler.get()) gray->SetToggle(IsMainWorld() || HasEnoughMoney());
}

void UIBuyFactoryButton::OnExit() {
    if (UIButtonPayment* payment = paymentBuyFactory.get()) payment->OnExit();
}

Tessary::BigNum UIBuyFactoryButton::GetExtendFactoryCost() const { return Tables::Factory::GetFactoryExtendCost(_facKey); }

bool UIBuyFactoryButton::HasEnoughMoney() const {
    const UserData::UserDataCore* data = User::data();
    // Without loaded user data or a wallet, the answer is no, whatever the price.
    if (data == nullptr || !data->bigset()) return false;
    // A balance equal to the price is enough: 500 held against a cost of 500 gives true.
    return data->bigset()->Get(Logic_Factory::GetCostType(_facKey)) >= GetExtendFactoryCost();
}

void UIBuyFactoryButton::OnBtnBuyFactory() {
    const CurrencyType currency = Logic_Factory::GetCurrencyType(_facKey);
    // An event world has no quick buy, so a short wallet ends here with a toast. In the main world
    // the confirmation opens even when the money is short, and OnClickYes deals with the
    // shortfall.
    if (!HasEnoughMoney() && !IsMainWorld()) {
        Logic_Purchase::ToastNotEnoughAsset(currency);
        return;
    }
    UIPopConfirmBuyParam* param = UIPopConfirmBuyParam::Create(
        StringEx::ToLang("Lo_Common_ConfirmBuy"), StringEx::ToLang("Lo_UI_AskyBuyFactory"), currency,
        GetExtendFactoryCost(), WhileAlive(this, [](UIBuyFactoryButton& b) { return b.OnClickYes(); }),
        WhileAlive(this, [](UIBuyFactoryButton& b) { b.OnClickNo(); }));
    (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmBuy, param);
}

// Returns true only when the purchase was made directly. False covers both an event world with too
// little money and a main world purchase that now waits for the quick-buy popup.
bool UIBuyFactoryButton::OnClickYes() {
    if (HasEnoughMoney()) {
        OnPurchaseFactory();
        return true;
    }
    if (!IsMainWorld()) return false;
    const CurrencyType currency = Logic_Factory::GetCurrencyType(_facKey);
    // Only the missing part is asked for, not the full price.
    const Tessary::BigNum lack = Logic_EasyBuy::GetLackBigsetPrice(currency, GetExtendFactoryCost());
    UIPopPurchaseGoodsParam* param = UIPopPurchaseGoodsParam::Create(
        currency, lack, WhileAlive(this, [](UIBuyFactoryButton& b) { b.OnPurchaseFactory(); }),
        Contents::FactoryPurchase, EasyBuyAction::BuyFactory, wType);
    (void)PopupRequest::Open(EventName::UI::OpenUIPopPurchaseGoods, param);
    // Nothing is bought yet at this point; the purchase follows when the quick-buy popup runs its
    // callback.
    return false;
}

void UIBuyFactoryButton::OnPurchaseFactory() {
    const Tessary::BigNum price = GetExtendFactoryCost();
    // The quick-buy popup calls this after the wallet moved; a wallet that is still short buys nothing.
    if (!HasEnoughMoney()) {
        Logic_Purchase::ToastNotEnoughAsset(Logic_Factory::GetCurrencyType(_facKey));
        return;
    }
    // A local copy keeps the steps below on the same factory, even if a handler of the events sent
    // here refreshes this button with another key.
    const std::string facKey = _facKey;
    // Payment and activation come before the events and condition checks, so whoever reacts to
    // those finds the wallet reduced and the factory active.
    User::SubBigset(Logic_Factory::GetCostType(facKey), price, Contents::FactoryPurchase);
    if (UserData::UserDataCore* data = User::data()) data->facInfo()->Activate(facKey);
    Tessary::UIStateManager::Send("RefreshBigset");
    Tessary::EventStateManager::Send("BuyFactory", facKey);
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    if (CondiManager::HasInstance()) {
        CondiManager* conditions = CondiManager::In();
        conditions->OnBuyFactory(facKey);
        conditions->OnExpandStaffSlot(facKey);
        // A newly bought factory also counts as having reached level 1, so conditions on factory
        // levels are told of it along with the purchase.
        conditions->OnFactoryLvUp(facKey, 1);
    }
    OnExit();
}

}  // namespace UI
