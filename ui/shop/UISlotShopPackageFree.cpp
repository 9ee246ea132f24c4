/*
 * Runs a free or advert package that becomes available again after a reset. A coroutine started in
 * OnEnter calls OnRefreshLeftTime every second to update the dot, the closed look and the
 * countdown. Both that tick and OnRefresh pass the result of GetState to Transition, which keeps
 * the last state in _state and acts only on a change.
 */
#include "ui/shop/UISlotShopPackageFree.h"

#include <stdexcept>
#include <string>

#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "rules/Logic_Noti.h"
#include "tables/TableShopData.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotShopPackageFree::OnEnter(const std::string& key) {
    UISlotShopPackage::OnEnter(key);
    // None differs from both results of GetState, so the next check counts as a change and an
    // available package sends its impression again after a new entry.
    _state = State::None;
    StopCoroutine(timer);
    timer = StartCoroutine(EverySecond());
}

UISlotShopPackageFree::State UISlotShopPackageFree::GetState() {
    const UserData::UserDataCore* data = User::data();
    // Absent user data counts as Impossible.
    return data != nullptr && data->shop()->IsBuyable(productKey) ? State::Possible : State::Impossible;
}

void UISlotShopPackageFree::OnRefresh() {
    UISlotShopPackage::OnRefresh();
    Transition(GetState());
    OnRefreshSlots();
    OnRefreshPrice();
}

void UISlotShopPackageFree::OnRefreshPrice() {
    if (tblShop == nullptr) return;
    if (ActiveToggler* mark = toggleFree.get()) mark->SetToggle(tblShop->currencyType() == CurrencyType::Free);
    if (ActiveToggler* mark = toggleAd.get()) mark->SetToggle(tblShop->currencyType() == CurrencyType::ADS);
}

void UISlotShopPackageFree::OnRefreshLeftTime() {
    if (tblShop == nullptr) return;
    if (UINoti* dot = uiNoti.get()) dot->Toggle(Logic_Noti::IsBuyable(*tblShop));
    const UserData::UserDataCore* data = User::data();
    // Without user data the time is 0, which leaves the closed look off.
    const int left = data != nullptr ? data->shop()->GetLeftTimeToReset(productKey) : 0;
    // The closed look first: its text is written once it stands.
    if (ActiveToggler* closed = toggleClose.get()) closed->SetToggle(left > 0);
    if (UIText* text = txtLeftTime.get())
        text->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_Shop_BuyLater"),
                                                    UITool::LeftTimeToTextTwoUnit(left)));
    Transition(GetState());
}

void UISlotShopPackageFree::Transition(State state) {
    if (state == _state) return;
    switch (state) {
        case State::Possible:
            SendAdImpression();
            break;
        case State::None:
        case State::Impossible:
            break;
        default:
            throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)));
    }
    // The state is stored last, so a value that throws leaves the previous one in place.
    _state = state;
}

void UISlotShopPackageFree::OnExit() {
    StopCoroutine(timer);
    UISlotShopPackage::OnExit();
}

platform::Routine UISlotShopPackageFree::EverySecond() {
    for (;;) {
        OnRefreshLeftTime();
        co_yield platform::WaitForSeconds(1.0f);
    }
}

}  // namespace UI
