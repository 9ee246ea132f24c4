/*
 * Draws a gem product and, for rows with a cool time, keeps its state, purchase count and
 * countdown current. OnEnter starts a once-a-second coroutine for those rows only. Each tick runs
 * OnRefreshLeftTime, which writes the remaining time or, once the wait is over, falls back to a
 * full OnRefresh. OnExit stops the coroutine.
 */
#include "ui/shop/UISlotShopGem.h"

#include <algorithm>

#include <fmt/format.h>

#include "Tessary/Text/StringEx.h"
#include "tables/TableShopData.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/GrayToggler.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

UserData::Shop* GemShopRecord() {
    UserData::UserDataCore* data = User::data();
    return data != nullptr ? data->shop().get() : nullptr;
}

}  // namespace

// Without user data the product counts as Limited. The limit is tested before the cool time, so a
// product held by both reports Limited.
UISlotShopGem::State UISlotShopGem::GetState() {
    UserData::Shop* shop = GemShopRecord();
    if (shop == nullptr) return State::Limited;
    if (shop->IsBuyLimited(productKey)) return State::Limited;
    if (shop->GetLeftCoolTime(productKey) > 0) return State::CoolTime;
    return State::Possible;
}

bool UISlotShopGem::IsAdCoolTimeProduct() const { return tblShop != nullptr && tblShop->coolTime() > 0; }

void UISlotShopGem::OnEnter(const std::string& key) {
    UISlotShop::OnEnter(key);
    // Forgetting the last state lets a cool-time product that is already buyable send its
    // impression again on a new entry.
    shownPossible = false;
    StopCoroutine(timer);
    if (IsAdCoolTimeProduct()) timer = StartCoroutine(EverySecond());
    OnRefresh();
}

void UISlotShopGem::OnRefresh() {
    UISlotShop::OnRefresh();
    if (!IsAdCoolTimeProduct()) return;
    const bool possible = GetState() == State::Possible;
    // The tick redraws a buyable product every second, so only the change to buyable may send an
    // impression.
    if (possible && !shownPossible) SendAdImpression();
    shownPossible = possible;
    if (GrayToggler* gray = coolTimeGrayToggler.get()) {
        gray->_toggle = possible;
        gray->Apply();
    }
    if (UIText* count = txtBuyCount.get()) {
        UserData::Shop* shop = GemShopRecord();
        const int bought = shop != nullptr ? shop->GetBc(productKey) : 0;
        count->SetText(fmt::format("{0}\n{1}/{2}", StringEx::ToLang("Lo_Common_BuyPossible"),
                                   tblShop->buyLimit() - bought, tblShop->buyLimit()));
    }
}

void UISlotShopGem::OnRefreshLeftTime() {
    UserData::Shop* shop = GemShopRecord();
    if (shop == nullptr || tblShop == nullptr) return;
    const int cool = shop->GetLeftCoolTime(productKey);
    const int reset = shop->GetLeftTimeToReset(productKey);
    // At the limit only the reset helps; otherwise the shorter wait counts. With cool 90 and reset
    // 3600 the text shows 90 seconds, or 3600 when limited.
    const int left = shop->IsBuyLimited(productKey) ? reset : std::min(cool, reset);
    if (left < 1) {
        OnRefresh();
        return;
    }
    if (UIText* text = txtCoolTime.get()) text->SetText(UITool::LeftTimeToTextTwoUnit(left));
}

void UISlotShopGem::OnExit() {
    StopCoroutine(timer);
    UISlotShop::OnExit();
}

platform::Routine UISlotShopGem::EverySecond() {
    for (;;) {
        OnRefreshLeftTime();
        co_yield platform::WaitForSeconds(1.0f);
    }
}

}  // namespace UI
