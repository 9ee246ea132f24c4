/*
 * Plays a box that brings out its rewards one by one and then opens the result popup. The
 * skeleton's PopOut event shows the reward at curIdx in the slot, and the slot's callbacks carry
 * the sequence on: AppearFinished advances the index and sends the slot away, and PlayBox plays
 * the opening again for the next PopOut. After the last reward, Complete hands the rewards, the
 * untold stories and the caller's close callback to the result. The completed_ flag turns away
 * steps that arrive after the end.
 */
#include "ui/progression/UIPopOpenRewardBoxView.h"

#include <algorithm>

#include <fmt/format.h>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "flow/PopupRequest.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "ui/UISpineRenderer.h"
#include "ui/progression/UIPopOpenRewardResultParam.h"
#include "ui/progression/UIPopRewardBoxSlot.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"

void UIPopOpenRewardBoxView::OnEnter(UIPopOpenRewardBoxModel* model) {
    UIPopupViewT::OnEnter(model);
    UIPopOpenRewardBoxParam* param = model != nullptr ? model->Param() : nullptr;
    rewards_ = param != nullptr ? param->GetRewards() : std::vector<RewardInfo>();
    curIdx = 0;
    completed_ = false;
    // The skeleton and the slot keep the callbacks below, so each one holds the view weakly and
    // does nothing once it is gone.
    const platform::WeakRef<UIPopOpenRewardBoxView> self(this);
    if (UISpineRenderer* r = render.get()) {
        r->SetSkeletonData(platform::SkeletonManifest::LoadSkeleton(BOX_SKELETON));
        r->OnEnter([self](const std::string& name) {
            // The box's events reach the method of their name; PopOut is the only one.
            if (UIPopOpenRewardBoxView* view = self.get(); view != nullptr && name == "PopOut") view->PopOut();
        });
    }
    // The box's new cards in order. OnPlayStory takes off those told while the box is open, and
    // what remains goes to the result.
    newMans.clear();
    if (param != nullptr) newMans.assign(param->rewardBox.newCards.begin(), param->rewardBox.newCards.end());
    if (UIPopRewardBoxSlot* slot = boxSlot.get()) {
        slot->OnEnter(
            [self] {
                if (UIPopOpenRewardBoxView* view = self.get()) view->isApeearComplete = true;
            },
            [self] {
                if (UIPopOpenRewardBoxView* view = self.get()) view->AppearFinished();
            },
            [self] {
                if (UIPopOpenRewardBoxView* view = self.get()) view->PlayBox();
            },
            [self](const std::string& key) {
                if (UIPopOpenRewardBoxView* view = self.get()) view->OnPlayStory(key);
            },
            param != nullptr ? param->rewardBox : RewardBox());
    }
    // One distinct manager, or a box without a gacha to name it: the plain title and the default skin.
    const auto* row = param != nullptr && !param->gachaKey.empty() && Tables::Reward::datas().ContainsKey(param->gachaKey)
                          ? Tables::Reward::Get(param->gachaKey)
                          : nullptr;
    if (param == nullptr || param->rewardBox.managers.Count() == 1 || row == nullptr) {
        if (UI::UIText* title = txtTitle.get()) title->SetText(StringEx::ToLang("Lo_UI_GetReward"));
    } else {
        if (UI::UIText* title = txtTitle.get()) title->SetText(StringEx::ToLang(row->nameKey()));
        if (UISpineRenderer* r = render.get()) r->SetSkin(row->boxType());
    }
    _boxState = BoxState::BoxOpen;
    isApeearComplete = false;
    DrawPage();
    if (UI::ActiveToggler* skip = toggleSkip.get()) skip->SetToggle(false);
    if (rewards_.empty()) {
        // Nothing to spit out: the caller's completion runs as the box closes.
        LogEx::W(Log::UI, "The reward box was opened without rewards; it closes at once");
        // Set ahead of the delayed close so that an event in between does nothing. Complete is not
        // run here, so the close callback stays on this popup's own parameter.
        completed_ = true;
        (void)StartCoroutine(CloseNextFrame());
        return;
    }
    if (UISpineRenderer* r = render.get()) {
        r->PlayAnimation("BoxOpen", false);
        r->AddAnimation("idle_BoxOpen", true);
    }
}

void UIPopOpenRewardBoxView::OnExit() {
    if (UISpineRenderer* r = render.get()) r->OnExit();
    if (UIPopRewardBoxSlot* slot = boxSlot.get()) slot->OnExit();
    UIPopupViewT::OnExit();
}

// Shows a one-based page held within the list. With 3 rewards, index 0 reads 1/3, and index 3,
// reached after the last one, still reads 3/3. The inner max keeps the upper bound at 1 for an
// empty list.
void UIPopOpenRewardBoxView::DrawPage() {
    if (UI::UIText* page = txtPage.get())
        page->SetText(fmt::format("{0}/{1}", std::min<size_t>(static_cast<size_t>(curIdx) + 1, std::max<size_t>(rewards_.size(), 1)),
                                  rewards_.size()));
}

void UIPopOpenRewardBoxView::PopOut() {
    // The event comes from the animation, so it can fire after the last reward; without this check
    // the index below would run past the list.
    if (completed_ || curIdx >= static_cast<int>(rewards_.size())) return;
    if (SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr)
        sound->PlaySfx("Sound_Sfx_Reward_BoxSpit");
    // True for the first reward only: AppearFinished moves the state to Opening, and the panel
    // then stays on.
    if (_boxState == BoxState::BoxOpen) {
        if (platform::GameObject* p = pannel.get()) p->SetActive(true);
    }
    if (UI::ActiveToggler* skip = toggleSkip.get()) skip->SetToggle(true);
    DrawPage();
    if (UIPopRewardBoxSlot* slot = boxSlot.get()) {
        // The index is not advanced here but in AppearFinished, so a repeated event before that
        // shows the same reward again.
        slot->OnRefresh(rewards_[static_cast<size_t>(curIdx)]);
        slot->OnPlay(UIPopRewardBoxSlot::State::Appear);
    }
}

void UIPopOpenRewardBoxView::OnClickNextReward() {
    if (!isApeearComplete || completed_) return;
    // Cleared at once, so one appearance accepts one click; the slot's first callback sets it
    // again for the next reward.
    isApeearComplete = false;
    if (UIPopRewardBoxSlot* slot = boxSlot.get()) slot->OnClickNextReward();
}

void UIPopOpenRewardBoxView::OnPlayStory(const std::string& key) {
    // Only the head is looked at, and only that very key leaves it ("Managers_10" is not "Managers_1").
    if (!newMans.empty() && newMans.front() == key) newMans.pop_front();
}

void UIPopOpenRewardBoxView::AppearFinished() {
    if (completed_) return;
    // With 2 rewards, the first call moves the index from 0 to 1 and sends the slot away; the
    // second moves it to 2, which equals the size, and completes.
    ++curIdx;
    if (curIdx >= static_cast<int>(rewards_.size())) {
        Complete();
        return;
    }
    _boxState = BoxState::Opening;
    if (UIPopRewardBoxSlot* slot = boxSlot.get()) slot->OnPlay(UIPopRewardBoxSlot::State::Disappear);
}

void UIPopOpenRewardBoxView::PlayBox() {
    // Complete may have run before the slot calls back, and the box must not start opening again
    // then.
    if (completed_) return;
    if (UISpineRenderer* r = render.get()) {
        r->PlayAnimation("Opening", false);
        r->AddAnimation("idle_BoxOpen", true);
    }
}

void UIPopOpenRewardBoxView::Complete() {
    if (completed_) return;
    // Set before anything is opened or closed, so that a second call cannot open a second result.
    // The whole of rewards_ is passed on, even when this is called before all of them were shown.
    completed_ = true;
    UIPopOpenRewardBoxParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param != nullptr) {
        // The completion moves to the result: it runs when the result closes, not when the box does.
        UIPopOpenRewardResultParam* result =
            UIPopOpenRewardResultParam::Create(param->rewardBox, rewards_, newMans, param->gachaKey, param->shopKey);
        // Copied first and cleared after: left on both parameters, the callback would run once for
        // the box and once for the result.
        result->onCloseCallback = param->onCloseCallback;
        param->onCloseCallback.Clear();
        (void)PopupRequest::Open("OpenUIRewardResult", result);
    }
    // Without a parameter there is nothing to hand over, and the box simply closes.
    OnCloseSelf();
}

platform::Routine UIPopOpenRewardBoxView::CloseNextFrame() {
    co_yield nullptr;
    OnCloseSelf();
}
