/*
 * Draws one quest from the model and handles its three ways out: receive, receive after an advert,
 * and quick move. OnRefresh fills texts, icons and bar, while two helpers decide which buttons
 * show, so OnCompleteQuest can update the buttons alone. Both reward paths end in Receive, which
 * checks the player's record again before paying. The model's rewardStartPos is set in OnEnter and
 * read by those paths later.
 */
#include "ui/progression/UIPopQuestInfoView.h"

#include <algorithm>
#include <cmath>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPachinkoPlayData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "kinds/CondiCategory.h"
#include "rules/Logic_Purchase.h"
#include "rules/Logic_Reward.h"
#include "rules/QuestManager.h"
#include "rules/RewardInfo.h"
#include "rules/UnlockManager.h"
#include "services/ADImpression.h"
#include "services/LogManager.h"
#include "tables/Define.h"
#include "tables/Quest.h"
#include "tables/Reward.h"
#include "tables/TableQuestData.h"
#include "tables/UnlockType.h"
#include "ui/ColorConfig.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Quest.h"
#include "userdata/Quests.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Drops the fraction instead of rounding, so 12.9 reads "12" and an unfinished count never looks
// finished. The value has to fit a long long.
std::string Whole(const Tessary::BigNum& value) {
    return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(value))));
}

std::string Truncated(Tessary::BigNum value) { return value.ToStringTruncate(); }

// progress / require, at most 1; a requirement of 0 (or less) reads as full, never NaN.
float Fill(const UserData::Quest& quest) {
    // Written as a negated comparison so that NaN also takes the early return. Otherwise 30 of 40
    // gives 0.75, and 50 of 40 is clamped to 1.
    const double require = static_cast<double>(quest.require);
    if (!(require > 0.0)) return 1.0f;
    const double share = static_cast<double>(quest.progress) / require;
    return std::isfinite(share) ? static_cast<float>(std::clamp(share, 0.0, 1.0)) : 1.0f;
}

void Toggle(const platform::WeakRef<UI::Toggler>& toggler, bool isOn) {
    if (UI::Toggler* t = toggler.get()) t->SetToggle(isOn);
}

// Collects the quest once: a quest already collected (its entry gone) or not complete pays nothing.
bool Receive(const std::string& key, bool hasAd, const platform::Vector3& startPos, float ratio) {
    UserData::UserDataCore* core = User::data();
    const auto quest = core != nullptr ? core->quests()->Get(key) : nullptr;
    // Judged on the entry as it is now, not as it was at the press, because an advert's answer can
    // come much later. The result tells the caller whether the reward call was made.
    if (quest == nullptr || !(quest->progress >= quest->require)) return false;
    Logic_Reward::ReceiveQuestReward(key, hasAd, startPos, ratio);
    return true;
}

}  // namespace

void UIPopQuestInfoView::OnEnter(UIPopQuestInfoModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    if (Model != nullptr && Model->HasAd()) LogManager::SendAD_Impression(ADImpression::Quest(Model->worldType()));
    if (Model != nullptr) {
        // Taken once at opening, so the fly-in has a start point that no longer depends on the
        // button.
        if (platform::Transform* t = button.get()) Model->rewardStartPos = t->position();
    }
}

void UIPopQuestInfoView::OnExit() { UIPopupViewT::OnExit(); }

void UIPopQuestInfoView::OnRefresh() {
    if (Model == nullptr) return;
    const Tessary::Table::TableQuestData* row = Model->tblQuest();
    const auto quest = Model->userQuest();
    const bool complete = Model->IsComplete();
    // The buttons are updated before the check for a missing row or entry, so they follow the
    // state even when the rest of the popup can't be filled.
    RefreshRVButton(complete);
    RefreshButtonToggler(complete);
    if (row == nullptr || quest == nullptr) return;

    UI::UISprite::Set(imgIcon.get(), Tables::Quest::GetQuestIcon(Model->key()));
    std::string progress;
    std::string require;
    // Bigset amounts keep BigNum's own truncated text; the other categories are counts and print
    // as whole numbers.
    if (row->condiCategory() == CondiCategory::Bigset) {
        progress = Truncated(quest->progress);
        require = Truncated(quest->require);
    } else {
        progress = Whole(quest->progress);
        require = Whole(quest->require);
    }
    if (UI::UIText* info = txtInfo.get())
        info->SetText(Tessary::StringFormat::Format(StringEx::ToLang(row->localizeKey()), require));
    if (UI::UIText* count = txtCount.get()) count->SetText(Tessary::StringFormat::Format("{0} / {1}", progress, require));

    UI::UISprite::Set(imgRewardIcon.get(), Tables::Reward::GetSprite(row->rewardKey()));
    // The research bonus is applied to the amount the profit ratio has already produced, so the
    // order of the two calls matters. The ball bonus isn't added in: it appears as separate text
    // behind the amount.
    Tessary::BigNum amount = RewardInfo::CalcProfitRatioAmount(row->rInfo);
    amount = RewardInfo::CalcResearchBonus(row->rInfo.key, amount);
    if (UI::UIText* reward = txtRewardCount.get())
        reward->SetText(Tessary::StringFormat::Format("{0} {1}", Tessary::BigNumEx::ToX(amount),
                                                      GetMarbieBonusStr(row->rInfo.key)));

    // Bar and colour share this one value, so they can't disagree.
    const float fill = Fill(*quest);
    if (platform::Slider* bar = slider.get()) bar->value(fill);
    if (platform::Image* image = imgFill.get(); image != nullptr && ColorConfig::Instance() != nullptr)
        image->color(ColorConfig::Instance()->GetSliderColor(fill));
    RefreshButtonToggler(complete);
}

// A complete quest shows receive and hides quick move. An incomplete one shows quick move only if
// no pachinko play is running and the quest has a quick move type; failing that, the whole group
// is switched off.
void UIPopQuestInfoView::RefreshButtonToggler(bool isComplete) {
    // Switched on first, since an earlier refresh may have left the group off.
    Toggle(btnGroup, true);
    Toggle(btnRcvToggler, isComplete);
    if (isComplete) {
        Toggle(btnQuickToggler, false);
        return;
    }
    const IPachinkoPlayData* pachinko = FlowNeighbours::pachinkoPlayData();
    const bool pachinkoPlaying = pachinko != nullptr && pachinko->isPlaying();
    bool quick = false;
    if (!pachinkoPlaying && Model != nullptr && Model->tblQuest() != nullptr)
        quick = QuestManager::GetQuickMoveType(Model->key()) != QuestQuickMoveType::None;
    Toggle(btnQuickToggler, quick);
    if (!quick) Toggle(btnGroup, false);
}

void UIPopQuestInfoView::RefreshRVButton(bool isComplete) {
    if (Model == nullptr) return;
    const Tessary::Table::TableQuestData* row = Model->tblQuest();
    UnlockManager* unlocks = UnlockManager::In();
    // The advert button needs all of these at once: a row that allows adverts, the unlock, an
    // advert on the player's entry and a complete quest. If one fails, the button is left as it
    // stands.
    if (row == nullptr || !row->isADImpression() || unlocks == nullptr || !unlocks->IsUnlock(UnlockType::QuestRewardAD) ||
        !Model->HasAd() || !isComplete)
        return;
    if (platform::GameObject* rv = btn_Rv.get()) rv->SetActive(true);
    if (UI::UIText* text = txtRv.get())
        text->SetText(Tessary::StringFormat::Format("{0} {1}", StringEx::ToLang("Lo_UI_Reward"),
                                                    StringEx::ToX(Model->adBonusRate())));
}

std::string UIPopQuestInfoView::GetMarbieBonusStr(const std::string& rewardKey) {
    // Both conditions must hold; the empty result leaves just the amount in the reward text.
    if (rewardKey != BALL_REWARD || !HasMarbieBonus()) return std::string();
    return Tessary::StringFormat::Format("<color=green>+ {0}</color>", Tables::Define::GetQuestMarbieBonusCount());
}

bool UIPopQuestInfoView::HasMarbieBonus() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr && core->rewardEtc()->HasEventQuestBallBonus();
}

void UIPopQuestInfoView::OnCompleteQuest(bool isComplete) {
    RefreshRVButton(isComplete);
    RefreshButtonToggler(isComplete);
}

void UIPopQuestInfoView::OnBtnReceiveQuestReward() {
    if (Model == nullptr || !Model->IsComplete()) return;
    // Ratio 1 pays the plain reward. The popup stays open if Receive finds nothing to pay.
    if (Receive(Model->key(), Model->HasAd(), Model->rewardStartPos, 1.0f)) OnCloseSelf();
}

void UIPopQuestInfoView::OnClickAdReward() {
    if (Model == nullptr || !Model->IsComplete()) return;
    // The answer may come after the popup has closed: it acts on what the press saw.
    const std::string key = Model->key();
    const bool hasAd = Model->HasAd();
    const platform::Vector3 startPos = Model->rewardStartPos;
    // The multiplier is fixed at the press too: a rate of 3 is passed to Receive as 3.0, whatever
    // the entry says later.
    const float ratio = static_cast<float>(Model->adBonusRate());
    Logic_Purchase::OnAdsPurchase(ADImpression::Quest(Model->worldType()),
                                  [self = platform::WeakRef<UIPopQuestInfoView>(this), key, hasAd, startPos,
                                   ratio](eResult result) {
                                      // Any other result pays nothing and leaves the popup open,
                                      // so the player can still choose the plain reward.
                                      if (result != eResult::Success) return;
                                      (void)Receive(key, hasAd, startPos, ratio);
                                      // Only closing needs the view; the reward above is paid from
                                      // the captured values even when the view has gone.
                                      if (UIPopQuestInfoView* view = self.get()) view->OnCloseSelf();
                                  });
}

void UIPopQuestInfoView::OnBtnQuickMove() {
    if (Model == nullptr) return;
    // Copied before closing, because the model's key() returns a reference into the param, which
    // is disposed of when the popup exits.
    const std::string key = Model->key();
    OnCloseSelf();
    if (QuestManager* quests = QuestManager::In()) quests->QuickMove(key);
}
