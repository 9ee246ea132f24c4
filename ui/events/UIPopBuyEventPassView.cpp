/*
 * Fills the purchase popup and keeps its countdown running. OnEnter() draws everything once and
 * starts a routine that redraws only the time left. A successful purchase does not touch the view
 * directly: it sends an event, and the popup's state answers by calling OnRefresh(), which
 * switches the texts and togglers to the owned look.
 */
#include "ui/events/UIPopBuyEventPassView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "rules/EventPass.h"
#include "rules/Logic_Shop.h"
#include "rules/QuestManager.h"
#include "tables/Define.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "tables/generated/TablesShop.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/WeakWrites.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/WorldTypeEx.h"

void UIPopBuyEventPassView::OnEnter(UIPopBuyEventPassModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    // A routine left from an earlier entry is stopped first, so that two never tick side by side.
    if (_tick.IsRunning()) StopCoroutine(_tick);
    _tick = StartCoroutine(Ticking(platform::WeakRef<UIPopBuyEventPassView>(this)));
}

void UIPopBuyEventPassView::OnExit() {
    if (_tick.IsRunning()) StopCoroutine(_tick);
    UIPopupViewT::OnExit();
}

void UIPopBuyEventPassView::OnRefresh() {
    OnRefreshLeftTime();
    UI::WeakWrites::Write(txtPremiumRewardMarbieBonus,
                          Tessary::StringFormat::Format("{0} +{1}", StringEx::ToLang("Lo_Reward_QuestBallBonus"),
                                                        Tables::Define::GetQuestMarbieBonusCount()));
    RefreshPrice();
    if (UI::Toggler* toggler = togglePurchaseButton.get()) toggler->SetToggle(Logic::EventPass::IsPassBuyable());
    UI::WeakWrites::Write(txtOfflineReward,
                          Tessary::StringFormat::Format(StringEx::ToLang("Lo_EventPass_Reward_Offline"),
                                                        Tables::Shop::GetOfflineBonusTimeHour(worldType())));
    OnRefreshAdditionalMarbie();
}

void UIPopBuyEventPassView::OnRefreshLeftTime() {
    const UserData::UserDataCore* core = User::data();
    // The end time appears only for an owned pass in the Opened state; otherwise the text is
    // emptied. As the check runs on every tick, the text also clears once that state ends.
    if (HasPass() && Logic::EventPass::GetState() == PassState::Opened && core != nullptr) {
        UI::WeakWrites::Write(txtEventTime, Tessary::StringFormat::Format(
                                                "{0} : {1}", StringEx::ToLang("Lo_Event_EndTime"),
                                                UITool::TimeToTextAll(core->pass()->eventPass.passTime.GetLeftTime())));
    } else {
        UI::WeakWrites::Write(txtEventTime, "");
    }
}

void UIPopBuyEventPassView::RefreshPrice() {
    // An owned pass shows a fixed label in place of the price.
    if (HasPass()) {
        UI::WeakWrites::Write(txtPricePremium, StringEx::ToLang("Lo_LevelPass_4"));
        return;
    }
    // Not every world has to have a shop key; without a key or a shop row the price stays empty.
    const auto key = WorldTypeEx::ShopPassKey(worldType());
    const auto* row = key ? Tables::Shop::Get(*key) : nullptr;
    UI::WeakWrites::Write(txtPricePremium, row != nullptr ? row->GetPrice() : std::string());
}

void UIPopBuyEventPassView::OnRefreshAdditionalMarbie() {
    const int missed = QuestManager::GetEventPassQuestMissingMarbieBonusCount();
    // The hint about missed balls is for players without the pass, and only when at least one was
    // missed.
    if (UI::Toggler* toggler = toggleAdditionalMaribe.get()) toggler->SetToggle(missed > 0 && !HasPass());
    UI::WeakWrites::Write(txtAdditionalMarbieCount, StringEx::ToX(missed));
}

void UIPopBuyEventPassView::OnButtonPurchase(int) {
    // The button stays in the popup after a purchase, so a press with the pass owned must do
    // nothing.
    if (HasPass()) return;
    const auto key = WorldTypeEx::ShopPassKey(worldType());
    if (!key) return;
    Logic_Shop::Purchase(
        *key,
        [](eResult result) {
            // Any result but Success leaves the popup as it is. The callback captures nothing, so
            // it does not depend on the view still existing when the result arrives.
            if (result == eResult::Success) Tessary::UIStateManager::Send(EventName::Event::PURCHASE_EVENT_PASS);
        },
        true, 1, nullptr);
}

bool UIPopBuyEventPassView::HasPass() const { return Logic::EventPass::HasPass(); }

// Falls back to Main while no model or parameter is set.
WorldType UIPopBuyEventPassView::worldType() const {
    const UIPopBuyEventPassParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->worldType : WorldType::Main;
}

// Static with a weak reference, so the routine does not rely on the view outliving a wait. It
// waits before its first redraw because OnEnter() has just drawn the time.
platform::Routine UIPopBuyEventPassView::Ticking(platform::WeakRef<UIPopBuyEventPassView> self) {
    for (;;) {
        co_yield Tessary::YieldCache::WaitForSeconds(REFRESH_SEC);
        // The view may have gone during the wait, so this check must stand between the wait and
        // the call.
        if (!self) co_return;
        self->OnRefreshLeftTime();
    }
}
