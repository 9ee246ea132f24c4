/*
 * Shows how long the player was away, the cap and the earnings, and pays those earnings out. The
 * figures come from the parameter's world key and two timestamps, read anew at each redraw, so
 * moving a timestamp and calling OnRefresh is enough to update them. Two routes pay, OnLeave and
 * the advert's answer in OnBtnAdx2, and both test and set the shared paid_ flag before they do.
 * OnEnter has to run first, since it clears that flag and records the fly-in start both routes
 * pass on.
 */
#include "ui/progression/UIPopOfflineRewardView.h"

#include <stdexcept>
#include <string>

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "rules/Logic_Purchase.h"
#include "rules/Offline.h"
#include "services/ADImpression.h"
#include "services/LogManager.h"
#include "tables/CurrencyEx.h"
#include "tables/Define.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/UITool.h"
#include "ui/events/UIPopBuyEventPassParam.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

void OfflineToggle(const platform::WeakRef<UI::Toggler>& toggler, bool isOn) {
    if (UI::Toggler* t = toggler.get()) t->SetToggle(isOn);
}

void OfflineSetText(const platform::WeakRef<UI::UIText>& text, const std::string& value) {
    if (UI::UIText* t = text.get()) t->SetText(value);
}

}  // namespace

int UIPopOfflineRewardView::AdRatio() { return Tables::Define::GetOfflineRewardAdRatio(); }

int UIPopOfflineRewardView::AdMinTimeSec() { return Tables::Define::GetWhole("OFFLINEREWARD_AD_DOUBLEMINTIME"); }

// Gives 0 without a parameter, so the bar and the advert check in OnRefresh still get a usable
// number.
int UIPopOfflineRewardView::OfflineTermSec() const {
    const UIPopOfflineRewardParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? UserData::World::GetOfflineTermSec(param->openTs, param->offTs) : 0;
}

// Works from the raw timestamps rather than from OfflineTermSec, with the cap left to the offline
// rules. Without a parameter it is a default BigNum.
Tessary::BigNum UIPopOfflineRewardView::PlainAmount() const {
    const UIPopOfflineRewardParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return Tessary::BigNum();
    return SubState::Offline::GetOfflineReward(param->worldKey, param->openTs, param->offTs);
}

void UIPopOfflineRewardView::OnEnter(UIPopOfflineRewardModel* model) {
    UIPopupViewT::OnEnter(model);
    *paid_ = false;
    tryWatchAd = false;
    if (const UIPopOfflineRewardParam* param = Model != nullptr ? Model->Param() : nullptr)
        LogManager::SendAD_Impression(ADImpression::OfflineReward(Tables::World::GetWorldType(param->worldKey)));
    OnRefresh();
    if (Model != nullptr) {
        // If the centre is gone, the model keeps the start position it already had.
        if (const platform::Transform* centre = trfCenter.get()) Model->rewardStartPos = centre->position();
    }
}

void UIPopOfflineRewardView::OnRefresh() {
    const UIPopOfflineRewardParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    const WorldType type = Tables::World::GetWorldType(param->worldKey);
    const UserData::UserDataCore* core = User::data();
    // On while the player lacks the time bonus for this kind of world; without user data it stays
    // off.
    OfflineToggle(toggleMaxTime, core != nullptr && !core->rewardEtc()->HasOfflineTimeBonus(type));
    const int cap = SubState::Offline::GetMaxOfflineTime(type);
    OfflineSetText(txtMaxTime, UITool::LeftTimeToTextTwoUnit(cap));
    // Not cut to the cap, so the text shows the real absence and the ratio below can pass 1: 36000
    // seconds away against a cap of 28800 gives 1.25.
    const int away = OfflineTermSec();
    OfflineSetText(txtOfflineTerm, UITool::TimeToTextAll(away));
    // A cap of 0 reads a full bar, never NaN.
    if (platform::Slider* slider = bar.get())
        slider->value(cap > 0 ? static_cast<float>(static_cast<double>(away) / static_cast<double>(cap)) : 1.0f);
    UI::UISprite::Set(rewardIcon.get(), Tables::CurrencyEx::GetIcon(Tables::WorldInfo::GetMainCurrency(type)));
    OfflineSetText(txtAdRatio, StringEx::ToX(AdRatio()));
    OfflineSetText(txtRewardAmount, Tessary::BigNumEx::ToX(PlainAmount()));
    // Strictly longer: an absence of exactly the minimum leaves the toggle off.
    OfflineToggle(toggleAdBonusReward, away > AdMinTimeSec());
}

void UIPopOfflineRewardView::OnLeave() {
    // An advert that has already paid ends here. The flag is set further down before the payment
    // is made, so a second call cannot pay again.
    if (*paid_) return;
    const UIPopOfflineRewardParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    *paid_ = true;
    const UserData::UserDataCore* core = User::data();
    // A player with the no-ads perk gets the advert ratio without watching: with a ratio of 2,
    // closing pays twice the plain amount, otherwise once. Missing user data counts as not having
    // the perk.
    const bool noAds = core != nullptr && core->rewardEtc()->HasNoAds();
    SubState::Offline::ReceiveOfflineReward(param->worldKey, param->openTs, param->offTs,
                                            static_cast<float>(noAds ? AdRatio() : 1), Model->rewardStartPos);
}

void UIPopOfflineRewardView::OnBtnAdx2() {
    const UIPopOfflineRewardParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr || *paid_) return;
    tryWatchAd = true;
    // The answer may come after the popup has closed: it pays the absence the press saw, once for this opening.
    const std::string worldKey = param->worldKey;
    // Copied out of the parameter, because UpdateActivateTime may move openTs while the advert
    // runs and the parameter may no longer hold this absence when the answer comes.
    const int64_t openTs = param->openTs;
    const int64_t offTs = param->offTs;
    const platform::Vector3 startPos = Model->rewardStartPos;
    Logic_Purchase::OnAdsPurchase(
        ADImpression::OfflineReward(Tables::World::GetWorldType(worldKey)),
        [self = platform::WeakRef<UIPopOfflineRewardView>(this), paid = paid_, worldKey, openTs, offTs,
         startPos](eResult result) {
            // Any result but success leaves the flag clear, so the popup stays open and closing it
            // still pays in the ordinary way.
            if (result != eResult::Success || *paid) return;
            *paid = true;
            SubState::Offline::ReceiveOfflineReward(worldKey, openTs, offTs, static_cast<float>(AdRatio()), startPos);
            // The flag is already set, so the OnLeave that follows from this close returns without
            // paying. If the view is gone, the payment above has still been made.
            if (UIPopOfflineRewardView* view = self.get()) view->OnCloseSelf();
        });
}

void UIPopOfflineRewardView::OnBtnExpandMaxTime() {
    const UIPopOfflineRewardParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    const WorldType type = Tables::World::GetWorldType(param->worldKey);
    // The main world's cap is raised by a shop package, the other three by the event pass of their
    // own world type. Nothing is redrawn here: the purchase events reach OnRefresh through the
    // state.
    switch (type) {
        case WorldType::Main:
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopPackage, UIPopPackageParam::Create(EXPAND_PRODUCT));
            return;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopBuyEventPass, UIPopBuyEventPassParam::Create(type));
            return;
    }
    // Reached only by a world type with no case above; the message ends in its integer value.
    throw std::out_of_range("worldType: " + std::to_string(static_cast<int>(type)));
}
