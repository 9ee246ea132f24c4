/*
 * Runs the screen before a battle: entry sets the music, top bar and back key, then draws the best
 * level and the pass shortcut. The start button passes two gates, a card in hand and a question
 * about empty manager seats, before StartTimer spends the card and sends OnStartGoldRushTimer.
 * UIGoldRushState answers that message by moving the view to the countdown.
 */
#include "ui/rush/UIGoldRushIdle.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "kinds/AssetKind.h"
#include "rules/Logic_Rush.h"
#include "rules/TutorialManager.h"
#include "flow/PopupRequest.h"
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/events/UIPopEventGuideParam.h"
#include "ui/quick/UIGoldRushPass.h"
#include "ui/rush/UIGoldRushView.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

// Without user data the count is 0, so the start button leads to the purchase popup and not to a
// battle.
int RushCards() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr && core->asset() ? static_cast<int>(core->asset()->Get(AssetKind::RushCard)) : 0;
}

bool HasEmptySeat() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr && core->rushInfo() && core->rushInfo()->HasEmptySlot(RushType::GoldRush);
}

int BestLevel() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr && core->rushInfo() ? core->rushInfo()->GetHightLv(RushType::GoldRush) : 0;
}

}  // namespace

void UIGoldRushIdle::OnEnter() {
    if (::UIGoldRushPass* pass = uiGoldRushPass.get()) pass->OnEnter();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(BGM);
    // These two messages undo what the other screens change: the battle hides the top bar and the
    // countdown locks the back key.
    Tessary::UIStateManager::Send(EventName::UI::OnToggleTopBar, true);
    Tessary::UIStateManager::Send(EventName::LockBackKey, false);
    OnRefresh();
    if (TutorialManager::HasInstance()) TutorialManager::In()->OnPlayEnterGoldRushTutorial();
}

void UIGoldRushIdle::OnExit() {
    if (::UIGoldRushPass* pass = uiGoldRushPass.get()) pass->OnExit();
}

void UIGoldRushIdle::OnRefresh() {
    if (UIText* text = txtRank.get()) text->SetFormat("{0} {1}", StringEx::ToLang("Lo_Level"), BestLevel());
    if (::UIGoldRushPass* pass = uiGoldRushPass.get()) pass->OnRefresh();
}

void UIGoldRushIdle::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    if (msg->Msg == EventName::UI::OnRefreshQuickButtons || msg->Msg == EventName::UI::ReceivePassReward) OnRefresh();
}

void UIGoldRushIdle::OnBtnDecs() {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventGuide,
                                  UIPopEventGuideParam::Create(StringEx::ToLang("Lo_Info_GoldRush")));
}

void UIGoldRushIdle::OnClickStartBtn() {
    if (RushCards() < 1) {
        Tessary::UIStateManager::Send(EventName::Rush::OpenPopPurchaseRushCard);
        return;
    }
    if (HasEmptySeat()) {
        auto* ask = UIPopConfirmYesOrNoParam::Create(StringEx::ToLang("Lo_Ask_EmptyManagerSlot"));
        // The answer comes later, when this component may be gone, hence the weak reference. No
        // card has been taken yet at this point; StartTimer does that.
        ask->OnConfirmCallback(Tessary::UI::PopupCallback::Handler([self = platform::WeakRef<UIGoldRushIdle>(this)] {
            if (UIGoldRushIdle* idle = self.get()) idle->StartTimer();
        }));
        (void)PopupRequest::Open(EventName::UI::OpenUIPopConfirmYesOrNo, ask);
        return;
    }
    StartTimer();
}

void UIGoldRushIdle::StartTimer() {
    const UIGoldRushView* owner = view.get();
    if (owner == nullptr || owner->Current() != this) return;
    // Once the message below has moved the view on, the check above fails, so a repeated
    // confirmation spends no second card.
    Logic_Rush::GoldRush::SubGoldRushCard();
    Tessary::EventStateManager::Send(EventName::Rush::OnStartGoldRushTimer);
}

}  // namespace UI
