/*
 * Draws a hire product together with the free draw sold under subKey. OnEnter binds the product
 * and starts a coroutine that calls OnRefreshLeftTime every second. While a wait remains the tick
 * writes the countdown; otherwise it runs OnRefresh, which switches the dot and the button on if
 * the draw can be bought. OnExit stops the timer and switches the button off.
 */
#include "ui/shop/UISlotShopManagerGrade.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "rules/FocusObject.h"
#include "rules/Logic_Shop.h"
#include "tables/TableShopData.h"
#include "ui/UITool.h"
#include "ui/shop/UIGachaInfo.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotShopManagerGrade::OnEnter(const std::string& key) {
    UISlotShop::OnEnter(key);
    if (FocusObject* focus = focusObject.get()) focus->SetTarget(productKey);
    StopCoroutine(timer);
    timer = StartCoroutine(EverySecond());
    if (UIText* text = txtFreeLeftTime.get()) text->SetText("");
    if (UIGachaInfo* info = gachaInfo.get()) info->OnEnter(tblShop != nullptr ? tblShop->gachaReward.key : "");
    SendAdImpression();
    OnRefresh();
}

void UISlotShopManagerGrade::OnRefresh() {
    UISlotShop::OnRefresh();
    if (UIGachaInfo* info = gachaInfo.get()) info->OnRefresh();
    const bool ready = IsFreeDrawReady();
    if (UINoti* dot = uiNoti.get()) dot->Toggle(ready);
    if (ActiveToggler* button = toggler.get()) {
        button->_toggle = ready;
        button->Apply();
    }
}

void UISlotShopManagerGrade::OnRefreshLeftTime() {
    // A product without a second key has no free draw and so no countdown.
    if (subKey.empty()) return;
    UserData::UserDataCore* data = User::data();
    if (data == nullptr) return;
    const int left = data->shop()->GetLeftTimeToReset(subKey);
    if (left < 1) {
        OnRefresh();
        return;
    }
    if (UIText* text = txtFreeLeftTime.get())
        text->SetText(Tessary::StringFormat::Format(StringEx::ToLang("Lo_UI_UntilFree"), UITool::LeftTimeToTextTwoUnit(left)));
}

void UISlotShopManagerGrade::OnExit() {
    StopCoroutine(timer);
    // The timer is stopped first, since a tick could reach OnRefresh and switch the button back
    // on.
    if (ActiveToggler* button = toggler.get()) button->SetToggle(false);
    UISlotShop::OnExit();
}

void UISlotShopManagerGrade::OnAdsBtnClick() {
    // The callback captures nothing, so it does not depend on this slot still existing when the
    // result arrives. Only a success asks for the asset refresh.
    Logic_Shop::Purchase(subKey, [](eResult result) {
        if (result == eResult::Success) Tessary::EventStateManager::Send(EventName::UI::RefreshAsset);
    });
}

bool UISlotShopManagerGrade::IsFreeDrawReady() const {
    UserData::UserDataCore* data = User::data();
    // An empty subKey or absent user data counts as not ready.
    return !subKey.empty() && data != nullptr && data->shop()->IsBuyable(subKey);
}

platform::Routine UISlotShopManagerGrade::EverySecond() {
    for (;;) {
        OnRefreshLeftTime();
        co_yield platform::WaitForSeconds(1.0f);
    }
}

}  // namespace UI
