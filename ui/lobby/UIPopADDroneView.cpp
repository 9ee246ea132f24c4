/*
 * Shows an advert's reward and grants it once the advert has been watched. OnRefresh fills the
 * icon, name and amount from the model's advert row. OnClickBtn starts the advert with the row's
 * key and weak handles, and a successful answer closes the popup and calls OnCompleteWatchAd.
 * OnEnter sets the paused sound snapshot and OnExit the unpaused one, so the two must stay paired.
 */
#include "ui/lobby/UIPopADDroneView.h"

#include <memory>

#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "rules/Logic_Purchase.h"
#include "rules/Logic_Reward.h"
#include "rules/RewardBox.h"
#include "rules/RewardInfo.h"
#include "services/ADImpression.h"
#include "services/LogManager.h"
#include "tables/Reward.h"
#include "ui/UISprite.h"
#include "ui/lobby/UIADDrone.h"
#include "ui/text/UIText.h"

namespace {

void Snapshot(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSnapShot(name);
}

}  // namespace

void UIPopADDroneView::OnEnter(UIPopADDroneModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    // An impression is reported only when there is an advert row to offer.
    if (model != nullptr && model->tblAd() != nullptr)
        LogManager::SendAD_Impression(ADImpression::Drone(model->worldType()));
    Snapshot(SoundManager::SNAPSHOT_PAUSED);
}

void UIPopADDroneView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    const auto* row = Model != nullptr ? Model->tblAd() : nullptr;
    if (row == nullptr) return;
    UI::UISprite::Set(imgIcon.get(), Tables::Reward::GetSprite(row->rewardKey1()));
    if (const auto* reward = Tables::Reward::Get(row->rewardKey1()))
        if (UI::UIText* t = txtReward.get()) t->SetText(StringEx::ToLang(reward->nameKey()));
    // The scaled amount goes into a copy, so the table row keeps its base amount; the grant scales
    // it with the same call.
    RewardInfo shown = row->rInfo;
    shown.amount = RewardInfo::CalcProfitRatioAmount(row->rInfo);
    if (UI::UIText* t = txtAmount.get()) t->SetText(shown.ToAmount());
}

void UIPopADDroneView::OnClickBtn() {
    if (Model == nullptr || Model->tblAd() == nullptr) return;
    const std::string key = Model->key();
    const platform::WeakRef<UIADDrone> drone = Model->Param()->drone;
    const platform::WeakRef<UIPopADDroneView> self(this);
    // One grant per watch, however often the answer comes.
    auto answered = std::make_shared<bool>(false);
    Logic_Purchase::OnAdsPurchase(ADImpression::Drone(Model->worldType()),
                                  [key, drone, self, answered](eResult result) {
                                      // A failed answer leaves the flag unset, so a later success
                                      // still grants.
                                      if (result != eResult::Success || *answered) return;
                                      *answered = true;
                                      // The popup may by now show another advert, so it closes
                                      // only while its key is still the one watched; the grant
                                      // goes ahead either way.
                                      if (self && self->Model != nullptr && self->Model->key() == key)
                                          self->OnCloseSelf();
                                      OnCompleteWatchAd(key, drone);
                                  });
}

void UIPopADDroneView::OnCompleteWatchAd(const std::string& key, const platform::WeakRef<UIADDrone>& drone) {
    const auto* row = Tables::ADS::Get(key);
    if (row == nullptr) return;
    RewardBox box;
    box.Add(row->rInfo.key, RewardInfo::CalcProfitRatioAmount(row->rInfo));
    box.ToUserData(Contents::Drone);
    Logic_Reward::ShowRewardBox(row->rewardKey1(), box, row->rewardDisplayType(), std::string(), nullptr);
    if (UIADDrone* flying = drone.get()) flying->OnArriveDrone();
}

void UIPopADDroneView::OnExit() {
    Snapshot(SoundManager::SNAPSHOT_UNPAUSED);
    UIPopupViewT::OnExit();
}
